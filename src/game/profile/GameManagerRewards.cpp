// The reward switch of GameManager, the reward toasts and the two notice helpers.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/util/ResourcePath.h"
#include "framework/util/ResourceTemplate.h"
#include "game/data/DataController.h"
#include "game/profile/GameManager.h"
#include "game/screenapi/IDialogInfoMode.h"
#include "game/screenapi/INotificeController.h"
#include "game/screenapi/IToastReward.h"

namespace {

// Adds a non-negative count, stopping at the largest int instead of wrapping round.
void AddSaturated(int& counter, int count) {
    // The sum is formed in 64 bits because two ints can overflow one: 2147483000 + 1000 gives
    // 2147484000, which is above INT_MAX, so the counter stops at 2147483647. Only the upper end
    // is tested, so callers must keep negative counts out, as CheckTypeReWard does.
    const int64_t sum = int64_t{counter} + count;
    counter = sum > INT_MAX ? INT_MAX : static_cast<int>(sum);
}

// An index outside the vector drops the grant without a message, so an array shorter than its code
// range is never written past its end.
void AddToEntry(std::vector<int>& array, int index, int count) {
    if (index >= 0 && static_cast<size_t>(index) < array.size())
        AddSaturated(array[static_cast<size_t>(index)], count);
}

// The widget's anchored position when it is laid out by a rect transform, else its local position.
float ToastY(engine::Transform* t) {
    if (auto* rt = dynamic_cast<engine::RectTransform*>(t)) return rt->anchoredPosition().y;
    return t->localPosition().y;
}
// Must pick the same coordinate as ToastY: the rise tween reads its value through one and writes
// it through the other. Only y changes, so the toast keeps its column.
void SetToastY(engine::Transform* t, float y) {
    if (auto* rt = dynamic_cast<engine::RectTransform*>(t)) {
        rt->SetAnchoredPosition({rt->anchoredPosition().x, y});
        return;
    }
    engine::Vector3 p = t->localPosition();
    p.y = y;
    t->SetLocalPosition(p);
}

// Places a freshly made widget under its parent: local position zero, scale one, and the anchored
// position given.
void PlaceUnder(engine::GameObject* object, engine::Transform* parent, engine::Vector2 anchored) {
    engine::Transform* t = object->transform();
    // With a null parent the object stays where instantiation put it.
    if (parent) t->SetParent(parent, false);
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
    // Written last, so that on a rect transform the anchored position has the final word over the
    // zero local position set above.
    if (auto* rt = dynamic_cast<engine::RectTransform*>(t)) rt->SetAnchoredPosition(anchored);
}

engine::GameObject* MakeFromTemplate(const char* path) {
    return BrackwynGames::Util::InstantiateTemplate(path, nullptr);
}

}  // namespace

// Credits one reward code to its counter. Single codes are matched in the switch and return there;
// the rest fall through to the ranges below, where the offset from the start of the range is the
// array index. Code 104 with count 5 adds 5 to MaterialUpgrade[4] and 5 to
// progressCollectIngotEvent.
void GameManager::CheckTypeReWard(int id, int count) {
    // Rewards can only add, so this cannot be used to spend. A zero count passes and changes
    // nothing.
    if (count < 0) {
        engine::Log::Warning("reward code {} with the negative count {} refused", id, count);
        return;
    }
    switch (id) {
        case 0:
            AddSaturated(totalCoin, count);
            return;
        case 1:
            AddSaturated(totalGem, count);
            return;
        case 2:
            AddSaturated(totalStone, count);
            return;
        case 3:
        case 4:
            AddToEntry(MaterialCondition, id - 3, count);
            return;
        case 5:
            AddSaturated(totalEnergy, count);
            return;
        case 6:
            AddSaturated(totalTicket, count);
            return;
        case 7:
            AddSaturated(totalCoinChao, count);
            return;
        case 9:
        // Code 153 follows directly on the fragment codes but shares the counter of code 9, which
        // is why the fragment range below ends at 152.
        case 153:
            AddSaturated(totalAncientToken, count);
            return;
        case 14:
            AddSaturated(totalTicketRaid, count);
            return;
        case 15:
            AddSaturated(totalBlackPearl, count);
            return;
        case 3006:
            AddSaturated(numberSnowman, count);
            return;
        case 4000:
            AddSaturated(totalLeafSpecial, count);
            return;
        default:
            break;
    }
    if (id >= 100 && id <= 105) {
        AddToEntry(MaterialUpgrade, id - 100, count);
        // The three ingots also count toward the monthly ingot event.
        if (id >= 103) AddSaturated(progressCollectIngotEvent, count);
    } else if (id >= 150 && id <= 152) {
        AddToEntry(MaterialFragment, id - 150, count);
    } else if (id >= 200 && id <= 231) {
        AddToEntry(NumberMaterial, id - 200, count);
    } else if (id >= 300 && id <= 310) {
        // The souls are kept on the hero object, not in an array here: code 304 credits hero 4. If
        // no hero is found, the grant is dropped.
        if (auto hero = DataController::Get().GetHeroByID(id - 300)) AddSaturated(hero->soul, count);
    } else if (id >= 3000 && id <= 3002) {
        AddToEntry(numberItemEvent, id - 3000, count);
    }
    // Every other code grants nothing.
}

void GameManager::GetYourReward(const std::vector<int>& id, const std::vector<int>& count,
                                engine::GameObject* parent) {
    ShowRewardToasts(id, count, parent, true);
}

void GameManager::GetYourReward(int id, int count, engine::GameObject* parent) {
    ShowRewardToasts({id}, {count}, parent, true);
}

// Shows the same toasts as GetYourReward but leaves every counter alone, so rewards credited
// elsewhere are not counted twice.
void GameManager::GetYourNoReward(const std::vector<int>& id, const std::vector<int>& count,
                                  engine::GameObject* parent) {
    ShowRewardToasts(id, count, parent, false);
}

void GameManager::GetYourNoReward(int id, int count, engine::GameObject* parent) {
    ShowRewardToasts({id}, {count}, parent, false);
}

// Common path of the four public calls; grant decides whether the counters change. Crediting comes
// first and does not depend on the display, so a missing engine or template costs the player the
// toasts but not the rewards.
void GameManager::ShowRewardToasts(const std::vector<int>& id, const std::vector<int>& count,
                                   engine::GameObject* parent, bool grant) {
    if (id.size() != count.size())
        engine::Log::Warning("reward lists of {} codes and {} counts: only the first {} pairs count",
                             id.size(), count.size(), std::min(id.size(), count.size()));
    // Surplus entries of the longer list are ignored: three codes with two counts handle pairs 0
    // and 1.
    const size_t pairs = std::min(id.size(), count.size());

    // Every pair is credited before any toast moves.
    std::vector<std::pair<int, int>> shown;
    for (size_t i = 0; i < pairs; ++i) {
        if (count[i] < 0) {
            if (grant)
                CheckTypeReWard(id[i], count[i]);  // refuses it and says so
            else
                engine::Log::Warning("reward code {} with the negative count {} not shown", id[i], count[i]);
            continue;
        }
        // A code that CheckTypeReWard does not know still gets its toast, since that call reports
        // nothing back. A zero count is shown too.
        if (grant) CheckTypeReWard(id[i], count[i]);
        shown.emplace_back(id[i], count[i]);
    }
    // This test has to precede Engine::Current() below, which needs a running engine.
    if (shown.empty() || !engine::Engine::CurrentOrNull()) return;

    engine::Engine& e = engine::Engine::Current();
    // Loaded once and instantiated for each pair in the loop.
    engine::GameObject* original =
        e.resources().LoadTemplate(BrackwynGames::Util::ResourcePath::ToContent(kToastRewardTemplate));
    if (!original) {
        engine::Log::Warning("no template '{}': {}", kToastRewardTemplate, e.resources().LastError());
        return;
    }
    engine::Tweens& tweens = e.Module<engine::Tweens>();
    // One sequence holds all the moves, so the toasts rise one after another although their
    // objects are all created in the loop below.
    engine::Sequence rise = tweens.NewSequence();
    engine::Transform* under = parent ? parent->transform() : nullptr;
    for (const auto& [code, amount] : shown) {
        engine::GameObject* toast = e.Instantiate(original, under);
        if (auto* view = toast->GetInterface<IToastReward>()) view->ShowToast(code, amount);

        // The toast can be destroyed before its turn comes, for instance together with its parent.
        // The callbacks therefore hold this reference and test it instead of keeping the bare
        // pointer.
        engine::Ref<engine::GameObject> ref(toast);
        engine::Transform* t = toast->transform();
        engine::Tween move = tweens.To<float>([t] { return ToastY(t); }, [t](float y) { SetToastY(t, y); },
                                              kToastRiseY, kToastRiseSeconds);
        move.Bind(toast);
        // The fade is created when this toast's own move starts. Created in the loop, its 0.7 s
        // delay would run from then, and toasts still waiting their turn would fade before rising.
        move.WhenStarted([ref, &tweens] {
            engine::GameObject* o = ref.Get();
            if (!o) return;
            o->transform()->SetLocalScale({1, 1, 1});
            engine::Image* image = o->GetComponent<engine::Image>();
            if (!image) image = o->GetComponentInChildren<engine::Image>(true);
            if (!image) return;
            // Fades during the last 0.3 s of the rise, so both end together.
            tweens
                .To<engine::Color>([image] { return image->color(); },
                                   [image](engine::Color c) { image->SetColor(c); },
                                   engine::Color{1, 1, 1, 0.5f}, 0.3f)
                .StartAfter(0.7f)
                .Bind(image);
        });
        // Each toast is removed at the end of its own rise, so a long reward list leaves no
        // widgets behind.
        move.WhenDone([ref] {
            if (engine::GameObject* o = ref.Get()) engine::Destroy(o);
        });
        rise.Then(move);
    }
}

// Does nothing if the template yields no object. A widget without INotificeController still
// appears, but with whatever text its template holds.
void GameManager::ShowNotification(const std::string& text, engine::GameObject* parent) {
    engine::GameObject* toast = MakeFromTemplate(kNotificeToastTemplate);
    if (!toast) return;
    PlaceUnder(toast, parent ? parent->transform() : nullptr, {0, 200});
    if (auto* notice = toast->GetInterface<INotificeController>()) {
        notice->SetTypeNotifice(-1);  // a plain toast: the text stays as given
        notice->SetTextNotifice(text);
    }
}

void GameManager::ShowNotificationCanvas(const std::string& text) {
    engine::Engine* e = engine::Engine::CurrentOrNull();
    if (!e) return;
    // Without a canvas the notice is still made, only with no parent.
    engine::Canvas* canvas = e->FindObjectOfType<engine::Canvas>();
    ShowNotification(text, canvas ? canvas->gameObject() : nullptr);
}

// Built like ShowNotification but with no offset from the anchor. The caller gets no handle to the
// dialog and is not told when none could be made.
void GameManager::ShowInfoMode(const std::string& title, const std::string& content,
                               engine::GameObject* parent) {
    engine::GameObject* dialog = MakeFromTemplate(kInfoModeTemplate);
    if (!dialog) return;
    PlaceUnder(dialog, parent ? parent->transform() : nullptr, {0, 0});
    if (auto* info = dialog->GetInterface<IDialogInfoMode>()) info->SetContent(title, content);
}
