#pragma once
// Internals of Physics2D shared by its source files (the module, the components and the queries).
// Box2D types are only named here; their definitions stay in the .cpp files.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/physics/ConvexShape.h"
#include "engine/physics/PairMap.h"
#include "engine/physics/Pose2.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/ShapeFrame.h"
#include "engine/physics/TriggerHearing.h"

class b2Body;
class b2Contact;
class b2ContactFilter;
class b2ContactListener;
class b2DynamicTree;
class b2Fixture;
class b2World;

namespace engine {
class Behaviour;
class Collider2D;
class GameObject;
class Engine;
class Rigidbody2D;
class Physics2D;
class Transform;
}  // namespace engine

namespace engine::detail {

// A transform of a hierarchy with its version when last seen: comparing a chain up to the root tells,
// without any arithmetic, whether anything moved the object since.
struct ChainLink {
    const Transform* t = nullptr;
    uint64_t version = 0;
};
// The links of a transform's chain as last recorded. Nearly every object sits at most one level under
// its root, so the first links are kept in place (a sync then reads them with the record) and only a
// deeper chain's links go to the heap.
class TransformChain {
public:
    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const ChainLink& operator[](size_t i) const { return i < kInPlace ? head_[i] : (*rest_)[i - kInPlace]; }
    ChainLink& operator[](size_t i) { return i < kInPlace ? head_[i] : (*rest_)[i - kInPlace]; }
    void clear() {
        count_ = 0;
        if (rest_) rest_->clear();
    }
    void push_back(const ChainLink& l) {
        if (count_ < kInPlace) {
            head_[count_] = l;
        } else {
            if (!rest_) rest_ = std::make_unique<std::vector<ChainLink>>();
            rest_->push_back(l);
        }
        ++count_;
    }
    // Takes every link's current version: for a chain whose transforms are known to stand as recorded.
    void Refresh();
    // The first links, for a prefetch.
    const ChainLink* head() const { return head_.data(); }

    static constexpr uint32_t kInPlace = 2;

private:
    uint32_t count_ = 0;
    std::array<ChainLink, kInPlace> head_{};
    std::unique_ptr<std::vector<ChainLink>> rest_;  // links beyond the first kInPlace, in order
};
bool ChainUnchanged(const Transform* t, const TransformChain& chain);
void RecordChain(const Transform* t, TransformChain& chain);
// How a transform's chain stands against its record: as recorded, the same transforms of which some
// took new versions, or other transforms (the hierarchy changed).
enum class ChainState : uint8_t { Unchanged, Moved, Other };
ChainState CompareChain(const Transform* t, const TransformChain& chain);
// Makes the record the chain's as it stands; false when it already was.
bool UpdateChain(const Transform* t, TransformChain& chain);

// A collider of another record's neighbour list, by its registration: the entry reads as gone once that
// registration ends (the handle's generation moves on), so it never reaches a collider that left.
struct Neighbour {
    uint32_t handle = 0;
    uint32_t generation = 0;
    uint32_t pair = 0;  // the pair the two form, when known (checked before use: pairs end elsewhere too)
    // When the two were last tested and found overlapping: the pair's serial then, the sum of the two
    // colliders' shape epochs and travels, and how far they could move from there, together, and
    // certainly still overlap. While the serial and the epochs hold and their travel since stays under
    // that depth, the pair lasts without a test. Found apart, `depth` is minus how far they could move
    // and certainly not meet: while the epochs hold and their travel stays under it, they have no pair.
    // Without a pair, `serial` is one more than the lister's count of pairs made when a search found
    // none: while that count holds, there is still none.
    uint32_t serial = 0;
    uint32_t epochs = 0;
    float depth = 0;
    double travel = 0;
};

// What a behaviour may be told of a pair.
enum class Notice : uint8_t { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit, Count };

// The behaviours of a notified object, by the notice their type has a hook for, kept until its component
// list changes.
struct ListenerSet {
    // What every step reads to know the lists are current, first.
    const GameObject* object = nullptr;
    int objectId = 0;  // with the address, tells the object from one made later in its place
    uint32_t revision = 0;
    uint8_t heardMask = 0;        // bit n: some behaviour hears notice n
    uint64_t hearingChanges = 0;  // TriggerHearing::Changes() when the muted ones were last asked
    // GameObject::MakeupChanges() and TriggerHearing::Changes() when the lists were last found current
    // for `object`: while both hold, they still are, and the object needs no look.
    uint64_t makeupSeen = 0;
    uint64_t hearingSeen = 0;
    // Behaviours with trigger hooks that wanted no trigger notices when the lists were made
    // (TriggerHearing): the lists are made again once one of them wants them.
    std::vector<std::pair<Ref<Behaviour>, const TriggerHearing*>> muted;
    std::array<std::vector<Ref<Behaviour>>, static_cast<size_t>(Notice::Count)> heard;
    const std::vector<Ref<Behaviour>>& of(Notice n) const { return heard[static_cast<size_t>(n)]; }
    bool hears(uint8_t notices) const { return (heardMask & notices) != 0; }
};

constexpr uint8_t NoticeBit(Notice n) {
    return static_cast<uint8_t>(1u << static_cast<unsigned>(n));
}
constexpr uint8_t kTriggerNotices =
    NoticeBit(Notice::TriggerEnter) | NoticeBit(Notice::TriggerStay) | NoticeBit(Notice::TriggerExit);

// A registered collider. What the sync and the step's passes read of every record each step stands at
// the front, in the order they read it (a pass then touches a few cache lines of each record, not the
// whole record). Records start on a cache line, so that those fields take as few lines as they can.
struct alignas(64) ColliderRecord {
    // What the last full sync saw; while all of it holds, the record is current.
    Collider2D* collider = nullptr;
    uint32_t revision = 0;
    uint32_t bodyEpoch = 0;
    TransformChain chain;
    Rigidbody2D* body = nullptr;  // the live body carrying it; none for a static collider
    b2Body* carrier = nullptr;    // the body its fixtures sit on
    int layer = 0;
    // Where its body's transform stands in the chain (-1: no body), and that transform's orientation and
    // scale when the pieces were last built: while they hold, the pieces hold in the carrier's frame.
    int bodyLevel = -1;
    uint32_t bodySlot = 0;  // its body's record, while bodyEpoch holds
    bool built = false;
    bool suspended = false;  // its body is not simulated
    bool piecesDue = false;  // moved with its body by the sync before a step: placed after the step
    bool trigger = false;
    Quaternion bodyRotation{};
    Vector3 bodyScale{};
    std::vector<ConvexShape> local;  // pieces in the carrier's frame, as last built
    std::vector<ConvexShape> world;  // the same in world space, current
    Vector2 lo{}, hi{};              // world box of the pieces
    // The trigger tree's box of its first proxy, read back from the tree whenever that proxy is placed
    // (nothing else changes a proxy's box): a step checks it here without a visit to the tree.
    Vector2 fatLo{}, fatHi{};
    double travel = 0;  // how far its pieces have moved in all (no point moved further)
    std::vector<b2Fixture*> fixtures;
    std::vector<int32_t> proxies;  // a trigger's pieces in the trigger tree (a trigger has no fixtures)
    uint32_t handle = 0, generation = 0;
    uint32_t shapeEpoch = 0;       // counts the times its pieces were made anew (their travel restarts)
    GameObject* object = nullptr;  // the collider's, and its instance id: read without a visit to it
    int id = 0;
    bool hotCopied = false;  // its handle carries its own fields, not those of an earlier registration
    bool fresh = true;       // new or rebuilt: neither announced nor gathered yet
    bool gathered = false;   // its neighbour list is complete
    // Whether a behaviour of its object or of its body's object has a trigger hook. A trigger pair of two
    // colliders that nobody hears would tell nothing, so it is not looked for; as one of them comes to be
    // heard, the pairs it is already in are found and last on (no enter is told for them). Each step
    // notes whether it was heard before (a record new to the test counts as heard: its pairs are new).
    bool heard = true;
    bool heardBefore = true;
    bool tested = false;  // it was in the test the step before
    // Whether a behaviour of such an object active in the hierarchy hears stays, as far as the trigger
    // question of step `heardAt` (0: none) told (staysKnown): that step's stays take it while no hook
    // ran since.
    bool staysHeard = false;
    bool staysKnown = false;
    uint32_t heardAt = 0;
    // What the trigger question last stood on: GameObject::MakeupChanges() and TriggerHearing::Changes()
    // then, and the body it asked through. While they all hold, so do its answers.
    uint64_t heardMakeup = 0;
    uint64_t heardHearing = 0;
    Rigidbody2D* heardBody = nullptr;
    double travelAtAnnounce = 0;  // ... when it last put itself in the neighbour lists around it
    double travelAtGather = 0;    // ... when it last gathered its own neighbours

    b2Body* ownBody = nullptr;  // the static body of a collider without a body
    float friction = 0, bounciness = 0;
    uint32_t queryStamp = 0;  // de-duplicates broad-phase candidates
    // The objects its last body search looked at, from its own up (instance id and component list
    // revision), and the body it found: while they all stand as they were, the search finds the same.
    std::vector<std::pair<int, uint32_t>> bodySearch;
    Rigidbody2D* bodyFound = nullptr;

    // Pairs. Every pair this collider is part of, by index in the pair pool; a trigger also keeps the
    // colliders near it (within the neighbour margin), which it tests each step instead of asking the
    // broad phase again.
    std::vector<uint32_t> pairs;
    std::vector<Neighbour> near;
    uint32_t ownedPairs = 0;  // pairs this trigger found through its neighbour list
    uint32_t pairsMade = 0;   // counts the pairs it has been part of
    uint32_t mark = 0;        // scratch stamp of the neighbour passes
    uint32_t markPair = 0;
    uint32_t markNear = 0;
    uint32_t markOwner = 0;  // ... of the announce: it tests a pair with the collider announced
    // A trigger skips the entries of its neighbours that cannot have moved far enough to change their
    // pair (their pairs last as they are). Kept from its last whole pass over its list: that step, how
    // many entries at the front of the list could then move at least a set distance together with it and
    // change nothing, the least of their slack (against its own travel plus its layer's reach, which was
    // `slackBase` then); and the same of the other entries at their last pass, and how many entries the
    // list had after it (those after were put in since). A change that travel does not account for (of
    // a collider's pieces, layer, trigger flag or body, or its leaving or entering the simulation) makes
    // a whole pass due for every trigger it has a pair with.
    uint32_t testedAt = 0;   // 0: a whole pass is due
    uint32_t skippedAt = 0;  // the last step it skipped some of its list
    double slack = 0;
    double slackBase = 0;
    double shallowSlack = 0;
    double shallowBase = 0;
    size_t deepCount = 0;
    size_t nearPassed = 0;
    // The shape at its transform's own pose (what its point tests and bounds see), kept while its
    // transforms and fields stay as they were when it was built (`posed` below).
    TransformChain posedChain;
    uint32_t posedRevision = 0;
    bool posedBuilt = false;
    ListenerSet listeners[2];  // of its own object and of its body's object (large: near the end)
    // After the listener sets, so that the fields each set's check reads first fall in one cache line.
    std::vector<ConvexShape> posed;
};

// A registered rigid body (what every sync reads first).
struct BodyRecord {
    Rigidbody2D* rb = nullptr;
    TransformChain chain;
    b2Body* body = nullptr;
    Vector3 lastPosition{};  // the transform's pose when last read or written
    Quaternion lastRotation{};
    float lastAngle = 0;      // the body's angle for lastRotation, while angleKnown
    bool angleKnown = false;  // lastRotation is the one lastAngle was found for
    bool massDirty = true;
    bool moved = false;  // written back this step
    bool hasMovePosition = false, hasMoveRotation = false;
    Vector2 movePosition{};
    float moveRotation = 0;            // radians
    std::vector<Collider2D*> carried;  // the colliders whose pieces sit on it
};

// A pair of colliders that overlap (with a trigger) or touch (two solids). It ends before either
// collider leaves the physics, so its pointers are good while it lives. Kept small, the fields of the
// step's test first: a crowded field holds tens of thousands of pairs, tested every step.
struct PairRecord {
    uint64_t key = 0;
    uint32_t entered = 0;  // the step it began
    bool trigger = false;
    bool live = false;
    Collider2D* owner = nullptr;  // the trigger whose neighbour list holds it; none for touching solids
    Collider2D* rawA = nullptr;   // the lower instance id
    Collider2D* rawB = nullptr;
    uint32_t slotA = 0, slotB = 0;  // its place in a's and b's pair lists
};

// The part of a pool slot that every step reads for every lasting pair, kept apart from the pool so
// that the step walks a compact array: the step that last saw the slot's pair, and the slot's serial,
// which moves on whenever the slot's pair begins, ends or changes its testing trigger.
struct PairState {
    uint32_t serial = 0;
    uint32_t stamp = 0;
};

// A pair by index and key: the entry is stale once the pool slot holds another pair (or none).
// Ordered by key, which orders pairs by their instance ids.
struct PairEntry {
    uint64_t key = 0;
    uint32_t index = 0;
    bool operator<(const PairEntry& o) const { return key < o.key; }
};

// The contacts of two solid colliders that touch now (two pieces of a collider may touch the other at
// once), and the one that began last while it lasts (none once it ends).
struct TouchingContacts {
    uint32_t count = 0;
    b2Contact* last = nullptr;
};

// A registration of a collider: its record's slot while the generation matches. It also carries what a
// trigger's test of its neighbours reads of the collider, copied from the record at the start of every
// pair search, so that the many lasting pairs of a crowded field are checked in this small array rather
// than in the large records.
struct ColliderHandle {
    uint32_t generation = 0;
    int32_t slot = -1;
    uint32_t mark = 0;  // scratch stamp of the neighbour test
    uint32_t shapeEpoch = 0;
    double travel = 0;
    uintptr_t bodyKey = 0;  // equal for two colliders exactly when they belong to one body
    int instanceId = 0;
    uint8_t layer = 0;
    bool trigger = false;
    bool inTree = false;
};

// Where two solids met, told with their enter.
struct ContactNote {
    int count = 0;
    std::array<Vector2, 2> points{};
    std::array<float, 2> separations{};
    Vector2 normal{};            // from a towards b
    Vector2 relativeVelocity{};  // b's velocity minus a's
};

// A notice to tell. Trigger notices are nearly all of them (a crowd's arrival tells tens of thousands in
// one step), so the few solids' contacts stand in a list of their own.
struct PairEvent {
    static constexpr uint32_t kNoContact = ~0u;
    enum class Kind : uint8_t { Exit = 0, Enter = 1, Stay = 2 };
    Kind kind = Kind::Enter;
    bool trigger = false;
    uint32_t index = 0;  // the pair's pool slot (a hint: the pair may have ended since)
    uint64_t key = 0;
    Ref<Collider2D> a, b;
    uint32_t contact = kNoContact;  // its contact in the list told with it
};

// Calls visit(Collider2D*) for every proxy of a trigger tree whose box meets `box` (a template so that this
// header needs no Box2D definitions).
template <class Tree, class Box, class F>
void QueryTree(const Tree& tree, const Box& box, F& visit) {
    struct Callback {
        const Tree& tree;
        F& visit;
        bool QueryCallback(int32_t id) {
            visit(static_cast<Collider2D*>(tree.GetUserData(id)));
            return true;
        }
    } callback{tree, visit};
    tree.Query(&callback, box);
}

struct Physics2DImpl {
    Physics2DImpl(Engine& engine, Physics2D& module);
    ~Physics2DImpl();

    Engine& engine;
    Physics2D& module;
    std::unique_ptr<b2World> world;
    // Triggers stay out of Box2D's world: its broad phase would pair every moving proxy with the wide
    // sight circles for nothing, since the module finds trigger pairs itself. Their pieces sit in this
    // tree instead, which only answers the queries (user data: the Collider2D).
    std::unique_ptr<b2DynamicTree> triggerTree;
    std::unique_ptr<b2ContactFilter> filter;
    std::unique_ptr<b2ContactListener> listener;
    std::vector<ColliderRecord> colliders;
    std::vector<BodyRecord> bodies;
    // Pairs: a pool with free slots, found by key.
    std::vector<PairRecord> pool;
    std::vector<PairState> pairState;  // beside the pool, slot by slot
    std::vector<uint32_t> freePairs;
    PairMap pairs;
    std::vector<PairEntry> stayList;                          // the stays of a step, in key order
    std::unordered_map<uint64_t, TouchingContacts> touching;  // by pair key
    std::vector<uint64_t> touchChanged;  // pair keys whose touching began or ended since the last search
    std::vector<PairEntry> pendingEnds;  // trigger pairs that may end at this step's close
    std::vector<ColliderHandle> handles;
    std::vector<uint32_t> freeHandles;
    uint32_t markStamp = 0;
    // The reach of each trigger layer: the sum over the steps of the most that any collider of a layer it
    // meets moved in one step, which bounds how far any neighbour of such a trigger moved since a step.
    std::array<double, 32> reachOf{};
    std::array<uint32_t, 32> ignore{};  // bit b of row a: layers a and b do not meet
    bool queriesHitTriggers = true;
    bool queriesStartInColliders = true;
    uint32_t stepStamp = 0;
    uint32_t queryStamp = 0;
    Vector2 worldLo{}, worldHi{};
    bool worldEmpty = true;
    Vector2 queryLo{}, queryHi{};  // the box of the colliders the last query made current
    bool queryEmpty = true;
    uint32_t queryTriggerLayers = 0;  // the layers of the triggers among them (none: the trigger tree
                                      // holds nothing the query can see)
    uint64_t pairsEnded = 0;          // counts the times pairs were ended outside the step's own pass
    uint64_t hooksCalled = 0;         // counts the notices told: a hook may change who hears what
    uint64_t hooksAtSearch = 0;       // ... when the step's pair search asked who hears triggers
    bool structureDirty = false;      // a collider or body came or went since the last sync
    // GameObject::LayerChanges() when every record's layer was last found to be its object's; while it
    // holds, no record's layer needs a look (layersHold, for the pass under way).
    uint64_t layersSeen = ~0ull;
    bool layersHold = false;
    uint32_t bodyEpoch = 1;  // changes whenever a body comes, goes or leaves the simulation
    std::vector<ConvexShape> scratch;
    std::vector<Neighbour> oldNear;
    std::vector<Collider2D*> visitScratch;  // the answers of a neighbour pass's tree queries
    std::vector<float> slackScratch;  // a trigger's neighbour entries' slack, in a whole pass  // a gathering
                                      // trigger's list before (for the entries it keeps)
    // Reused by the queries (which never run inside one another), so a query allocates nothing.
    std::vector<std::pair<int, Collider2D*>> foundScratch;
    std::vector<std::pair<int, RaycastHit2D>> hitScratch;
    std::vector<PairEvent> events;
    std::vector<ContactNote> eventContacts;  // the contacts `events` name
    // Velocity of b minus a (pair order) as two solids began to touch in this step, before the solver.
    std::unordered_map<uint64_t, Vector2> impactVelocity;

    // Poses and shapes from the transforms.
    // Makes every body and collider current. `beforeStep`: the step follows at once, and the colliders
    // that only moved with their body are placed once, after it (see piecesDue).
    void Sync(bool beforeStep = false);
    // What a query of the layers sees: every body, and the colliders on those layers (a full sync when
    // a collider came, went or changed its layer since the last one), with their box.
    void SyncFor(uint32_t layers);
    void SyncBody(BodyRecord& b);
    void SyncBodies();                        // SyncBody for each, in order
    static void NoteBodyPose(BodyRecord& b);  // the transform's pose is the body's now
    void SyncCollider(ColliderRecord& r, bool beforeStep = false);
    // Whether only the collider's body moved since its last full sync (its pieces then hold as they are),
    // for a record whose fields are current and whose chain holds the same transforms.
    bool CarrierOnlyMoved(const ColliderRecord& r);
    void NoteCarrierFrame(ColliderRecord& r);
    void ApplyMass(BodyRecord& b);
    // The collider's shape in world space at its transform's pose.
    static const std::vector<ConvexShape>& PosedShape(ColliderRecord& r, const Collider2D& c);  // c: r's
    void Step(float dt);

    void DestroyFixtures(ColliderRecord& r);
    void BuildFixtures(ColliderRecord& r, b2Body* carrier);
    void UpdateWorldPieces(ColliderRecord& r, const Pose2& carrierPose);
    void PlaceProxies(ColliderRecord& r);
    void DropProxies(ColliderRecord& r);
    void Refilter(ColliderRecord& r);
    void RefilterAll();

    bool Ignored(int layerA, int layerB) const;
    ColliderRecord* RecordOf(const Collider2D* c);
    BodyRecord* RecordOf(const Rigidbody2D* rb);
    // The body carrying the collider: the nearest Rigidbody2D from its object up, as last found while
    // the objects on the way have the same components.
    static Rigidbody2D* FindLiveBody(ColliderRecord& r);
    static uint64_t PairKey(const Collider2D* a, const Collider2D* b);

    // Registration handles.
    void AddHandle(ColliderRecord& r, int slot);
    void DropHandle(ColliderRecord& r);
    ColliderRecord* RecordOf(const Neighbour& n);

    // Contacts.
    void FindPairs();
    b2Contact* FirstTouching(uint64_t key);
    void Announce(ColliderRecord& r);
    void Gather(ColliderRecord& r);
    // Calls visit(Collider2D*) for each in order, asking for the memory of those ahead before it.
    template <class F>
    void VisitFound(const std::vector<Collider2D*>& found, F& visit);
    void TestNeighbours(ColliderRecord& r);
    // Makes the tests of the collider's pairs due (and its own, when a trigger).
    void Unsettle(ColliderRecord& r);
    // Tests one neighbour entry; returns how far the two could move together and certainly change nothing.
    double TestEntry(ColliderRecord& r, Neighbour& n, bool candidate, double travel, uint32_t epochs);
    // Whether the pair was seen this step: by a test, or as a pair of a trigger that skipped its test.
    bool Current(const PairRecord& p);
    // Copies what the neighbour tests read of the record into its handle. Returns how far it moved
    // since the last copy; negative when that says nothing (new, reshaped, or changed otherwise).
    double CopyHot(ColliderRecord& r);
    void EndOwnedPairs(ColliderRecord& r);
    // The pair of the two, or none; `hint` is tried first.
    PairRecord* FindPair(uint64_t key, uint32_t hint);
    uint32_t& StampOf(const PairRecord& p) { return pairState[static_cast<size_t>(&p - pool.data())].stamp; }
    static void Reshaped(ColliderRecord& r);
    uint32_t AddPair(ColliderRecord& a, ColliderRecord& b, bool trigger, Collider2D* owner);
    void RemovePair(uint32_t index);
    PairEvent ExitOf(const PairRecord& p) const;
    // A pair seen this step: begins it (an enter, after the exit of a pair of the other kind) or keeps it.
    uint32_t Touch(ColliderRecord& a, ColliderRecord& b, bool trigger, Collider2D* owner,
                   const ContactNote* contact, uint32_t hint);
    void EndPairsOf(const Collider2D& c, std::vector<PairEvent>& out);
    // Ends every pair without a notice (the engine's last moments).
    void DropAllPairs();
    // The engine's last moments: every pair ends without a notice and the trigger tree empties at once;
    // then each collider and body going leaves Box2D's world as it stands, freed whole with the world.
    // Queries meanwhile find nothing (every object counts as gone), so none meets what is left there.
    void WindDown();
    void LeaveWorldAsItStands(ColliderRecord& r);
    bool woundDown = false;
    // Whether a behaviour of the collider's object or of its body's object has a hook for one of the
    // notices (the NoticeBit of each; with activeOnly, of such an object active in the hierarchy).
    bool Hears(ColliderRecord& r, uint8_t notices, bool activeOnly);
    bool HearsStays(ColliderRecord& r);
    // Also notes in the record what the question told of its stays.
    bool HearsTriggers(ColliderRecord& r);
    bool AskWhoHearsTriggers(ColliderRecord& r);
    void Dispatch(std::vector<PairEvent>& list, const std::vector<ContactNote>& contacts, bool stays);
    void Deliver(const PairEvent& e, const ContactNote* contact, bool sideA);
    void DeliverStays();
    // The behaviours of go whose type has the notice's hook.
    static const std::vector<Ref<Behaviour>>& ListenersOf(GameObject* go, ListenerSet& cache, Notice notice) {
        return CurrentListeners(go, cache).of(notice);
    }
    // The set made current for go: made again when go's components changed or a muted one wants notices.
    static const ListenerSet& CurrentListeners(GameObject* go, ListenerSet& cache);
    static void MakeListeners(GameObject* go, ListenerSet& set);
    // The objects told of the collider's pairs: its own, and its body's when that is another.
    static void NotifiedOf(const ColliderRecord& r, GameObject* (&targets)[2]);
};

// The rotation of an orientation about z, seen in the xy plane (radians): the angle of its x axis.
float PlanarAngle(const Quaternion& q);
// The map from a collider's coordinates on the transform to the frame of a body at the pose.
ShapeFrame FrameFor(const Transform& t, const Pose2& carrier);

}  // namespace engine::detail
