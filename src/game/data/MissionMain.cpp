/*
 * Creates mission progress records and converts them to and from stored twins, singly or as whole
 * lists. The twin conversions copy the shared MissionMainFields base, and the list functions call
 * them for each element.
 */
#include "game/data/MissionMain.h"

#include "game/data/RecordList.h"

std::shared_ptr<MissionMain> MissionMain::Create(int idMission, int typeMission, int starMission,
                                                 int progress, int receive) {
    auto r = std::make_shared<MissionMain>();
    r->idMission = idMission;
    r->typeMission = typeMission;
    r->starMission = starMission;
    // A float holds whole numbers exactly up to 16777216; larger progress values may be rounded.
    r->progress = static_cast<float>(progress);
    r->receive = receive;
    return r;
}

std::shared_ptr<MissionMain> MissionMainObs::Create(int idMission, int typeMission, int starMission,
                                                    int progress, int receive) {
    return MissionMain::Create(idMission, typeMission, starMission, progress, receive);
}

std::shared_ptr<MissionMain> MissionMain::Create(const MissionMainObs& stored) {
    auto r = std::make_shared<MissionMain>();
    // Copying the base keeps a fractional progress such as 2.5, which the factory taking whole
    // numbers would cut to 2.
    static_cast<MissionMainFields&>(*r) = stored;
    return r;
}

MissionMainObs MissionMain::Create(const MissionMain& mission) {
    MissionMainObs twin;
    static_cast<MissionMainFields&>(twin) = mission;
    return twin;
}

std::vector<std::shared_ptr<MissionMain>> MissionMain::CreateList(const std::vector<MissionMainObs>& stored) {
    return RecordsFromTwins<MissionMain>(stored);
}

std::vector<MissionMainObs> MissionMain::CreateList(
    const std::vector<std::shared_ptr<MissionMain>>& missions) {
    return TwinsFromRecords<MissionMain, MissionMainObs>(missions);
}
