#pragma once
// The game's state of one engine: the player profile with the shared battle and navigation state
// (GameManager), the lists of loaded records (DataController), the mail lists (MailBox), the rows of the
// last table reading (CSVReader::Rows()) and the battle set-up the battle reads them through. Every engine
// of a program that links the game layer makes one as it starts (the game program, and each test world of
// the game tests and above), so a new engine starts from the built-in profile with empty lists. Nothing
// else holds game state.
#include <memory>

#include "engine/Engine.h"

class GameManager;
class DataController;
class MailBox;
struct CsvTableRows;
class GameBattleSetup;
namespace Framework::Character {
class BattleSetupSlot;
}

class GameContext : public engine::EngineModule {
public:
    explicit GameContext(engine::Engine& engine);
    ~GameContext() override;
    // The game context of the running engine.
    static GameContext& Get() { return engine::Engine::Current().Module<GameContext>(); }

    GameManager& gameManager() { return *gameManager_; }
    DataController& dataController() { return *dataController_; }
    MailBox& mailBox() { return *mailBox_; }
    CsvTableRows& tableRows() { return *tableRows_; }

private:
    std::unique_ptr<GameManager> gameManager_;
    std::unique_ptr<DataController> dataController_;
    std::unique_ptr<MailBox> mailBox_;
    std::unique_ptr<CsvTableRows> tableRows_;
    std::unique_ptr<GameBattleSetup> battleSetup_;
    Framework::Character::BattleSetupSlot* slot_ = nullptr;
};
