/*
 * Turns a leaderboard position into a plausible result and posts it. AddBot walks the positions,
 * RandomFollowTOP draws the bot for each, and Form lays it out as the request's fields. All draws
 * come from one generator in a fixed order, so adding or moving a draw changes every later bot of
 * the same seed.
 */
#include "tools/EndlessSeeder.h"

#include <nlohmann/json.hpp>

#include "tools/AdminPost.h"
#include "tools/BotNames.h"

namespace ravude::tools {

// The id comes from the position, not the name, because names are drawn with repeats. The
// formation travels as JSON text inside one form field, and its levels keep their initial -1.
services::HttpFields EndlessBot::Form() const {
    nlohmann::ordered_json formation;
    formation["ravudeBattle"] = ravudeBattle;
    formation["levelRavudeBattle"] = levelRavudeBattle;
    return {{"AddBot", ""},
            {"userID", "Bot_" + std::to_string(top)},
            {"userName", _name},
            {"roundClear", std::to_string(roundRd)},
            {"timeClear", std::to_string(timeTrust)},
            {"formation", formation.dump()},
            {"country", _country}};
}

EndlessBot EndlessSeeder::RandomFollowTOP(int top) {
    EndlessBot bot;
    bot.top = top;
    struct Band {
        int upTo, roundLow, roundHigh, minuteLow, minuteHigh;
    };
    // Bands must stay in rising order of upTo, as the first match wins: position 10 gets 40 to 42
    // rounds, position 11 gets 25 to 39. Past 1000 the default band above holds.
    static constexpr Band kBands[] = {{10, 40, 42, 22, 30}, {100, 25, 39, 16, 21}, {1000, 11, 24, 7, 15}};
    Band band{0, 1, 10, 1, 3};
    for (const Band& b : kBands) {
        if (top <= b.upTo) {
            band = b;
            break;
        }
    }
    bot.roundRd = Draw(band.roundLow, band.roundHigh);
    bot.timeRd = Draw(band.minuteLow, band.minuteHigh);
    const std::vector<BotName>& names = BotNames::Endless();
    const BotName& picked = names[static_cast<std::size_t>(Draw(0, static_cast<int>(names.size()) - 1))];
    bot._name = picked.name;
    bot._country = picked.country;
    // The time sent is in seconds: 18 minutes and a draw of 42 give 1122.
    bot.timeTrust = bot.timeRd * 60 + Draw(0, 59);
    // The three draws are independent, so one hero can appear more than once.
    for (int& hero : bot.ravudeBattle) hero = Draw(0, 6);
    return bot;
}

int EndlessSeeder::AddBot(AdminPost& post) {
    int posted = 0;
    for (int top = min; top < max; ++top) {
        const EndlessBot bot = RandomFollowTOP(top);
        const AdminPost::Reply reply = post.Post("/Endless.php", bot.Form());
        // A failed reply without a text is logged by its error instead, so the log line still
        // tells what happened.
        post.Log(!reply.ok, reply.text.empty() && !reply.ok ? reply.error : reply.text);
        ++posted;
    }
    return posted;
}

}  // namespace ravude::tools
