#include "game/GameContext.h"

#include "battle/actors/BattleSetupContext.h"
#include "game/GameBattleSetup.h"
#include "game/data/CSVReader.h"
#include "game/data/DataController.h"
#include "game/profile/GameManager.h"
#include "game/profile/MailBox.h"

GameContext::GameContext(engine::Engine& engine)
    : gameManager_(std::make_unique<GameManager>()),
      dataController_(std::make_unique<DataController>()),
      mailBox_(std::make_unique<MailBox>()),
      tableRows_(std::make_unique<CsvTableRows>()),
      battleSetup_(std::make_unique<GameBattleSetup>(*gameManager_, *dataController_)),
      slot_(&engine.Module<Framework::Character::BattleSetupSlot>()) {
    slot_->Install(battleSetup_.get());
}

// The engine drops its newest modules first, so the slot (made while this context was being made) is
// still there.
GameContext::~GameContext() {
    slot_->Install(nullptr);
}

MailBox& MailBox::Get() {
    return GameContext::Get().mailBox();
}

CsvTableRows& CSVReader::Rows() {
    return GameContext::Get().tableRows();
}

ENGINE_START_MODULE(GameContext);
