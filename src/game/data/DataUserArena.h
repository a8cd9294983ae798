/*
 * Carries one arena player's record as plain values that start empty or zero. A record is built
 * either blank, to be filled through Fields, or complete through the long constructor. Fields
 * pairs each member with its JSON key, so one list describes the whole record to whichever visitor
 * is passed in.
 */
#pragma once
// DataUserArena: an arena player record as the arena server exchanges it (JSON keys = field names).
#include <string>

#include "engine/Reflection.h"

class DataUserArena {
public:
    // Ids and names are text, so an unfilled record has an empty userID rather than a zero one.
    std::string userID, userName, avatar;
    int levelTeam = 0, power = 0;
    std::string teamInfo, talent, country, timeZone;
    // The zero defaults matter for records built blank: a counter the visitor leaves untouched
    // reads 0, not garbage.
    int keyEnergy = 0, winStreak = 0, topWinStreak = 0, totalTopWinStreak = 0, winCurrent = 0,
        loseCurrent = 0, winTotal = 0, loseTotal = 0;
    std::string competitor, pvpHistory;
    int coinPVP = 0, star = 0, isBoss = 0, rank = 0, currentSeason = 0, starOldSeason = 0;

    // Declared explicitly because the field-wise constructor below would otherwise suppress the
    // default one. In that constructor the parameters hide the members of the same name, so each
    // std::move takes from the by-value parameter. Many neighbouring arguments are ints, and
    // swapping two of them, such as winCurrent and loseCurrent, still compiles.
    DataUserArena() = default;
    // Field-wise constructor, arguments in field order.
    DataUserArena(std::string userID, std::string userName, std::string avatar, int levelTeam, int power,
                  std::string teamInfo, std::string talent, std::string country, std::string timeZone,
                  int keyEnergy, int winStreak, int topWinStreak, int totalTopWinStreak, int winCurrent,
                  int loseCurrent, int winTotal, int loseTotal, std::string competitor,
                  std::string pvpHistory, int coinPVP, int star, int isBoss, int rank, int currentSeason,
                  int starOldSeason)
        : userID(std::move(userID)),
          userName(std::move(userName)),
          avatar(std::move(avatar)),
          levelTeam(levelTeam),
          power(power),
          teamInfo(std::move(teamInfo)),
          talent(std::move(talent)),
          country(std::move(country)),
          timeZone(std::move(timeZone)),
          keyEnergy(keyEnergy),
          winStreak(winStreak),
          topWinStreak(topWinStreak),
          totalTopWinStreak(totalTopWinStreak),
          winCurrent(winCurrent),
          loseCurrent(loseCurrent),
          winTotal(winTotal),
          loseTotal(loseTotal),
          competitor(std::move(competitor)),
          pvpHistory(std::move(pvpHistory)),
          coinPVP(coinPVP),
          star(star),
          isBoss(isBoss),
          rank(rank),
          currentSeason(currentSeason),
          starOldSeason(starOldSeason) {}

    // The quoted names are the exchanged keys: renaming a member is harmless while its string
    // stays the same, but changing a string changes the format. A new member must be added here as
    // well, or it stays out of the exchange.
    void Fields(engine::FieldVisitor& f) {
        f("userID", userID);
        f("userName", userName);
        f("avatar", avatar);
        f("levelTeam", levelTeam);
        f("power", power);
        f("teamInfo", teamInfo);
        f("talent", talent);
        f("country", country);
        f("timeZone", timeZone);
        f("keyEnergy", keyEnergy);
        f("winStreak", winStreak);
        f("topWinStreak", topWinStreak);
        f("totalTopWinStreak", totalTopWinStreak);
        f("winCurrent", winCurrent);
        f("loseCurrent", loseCurrent);
        f("winTotal", winTotal);
        f("loseTotal", loseTotal);
        f("competitor", competitor);
        f("pvpHistory", pvpHistory);
        f("coinPVP", coinPVP);
        f("star", star);
        f("isBoss", isBoss);
        f("rank", rank);
        f("currentSeason", currentSeason);
        f("starOldSeason", starOldSeason);
    }
};
