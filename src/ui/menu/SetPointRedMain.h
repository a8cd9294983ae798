#pragma once
// SetPointRedMain: the main menu's red dots. Each operation decides one dot from the profile, the record
// lists and the mail box (the rules are MenuDots) and shows or hides it; nothing polls.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class SetPointRedMain : public engine::Behaviour {
public:
    int numberpointRed = 0;
    engine::Ref<engine::GameObject> pointRed, pointRedTalent, pointRedInven, pointRedHero, pointRedMail,
        pointRedLucky, pointRedFreeGift, pointRedSummon, pointRedShop, pointRedArena, pointRedChaosGate,
        pointRedDeadCake, pointRedMillstoneTrial, pointRedEvent, pointRedGoldDungeon, pointRedDailyReward;

    void Fields(engine::FieldVisitor& f) override;
    void Start() override { SetPointRedAll(); }

    void SetPointRedAll();
    void SetPointRed();
    void SetPointRedTalent();
    void SetPointRedHero();
    void SetPointRedInven();
    void SetPointRedGift();
    void SetPointRedMailNotification();
    void SetPointRedLuckyWheel();
    void SetPointRedShop();
    void SetPointRedArenaDeadcake();
    void SetPointredEvent();
    void SetPointRedDailyReward();
};
