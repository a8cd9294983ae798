#include "Schema.h"

#include <fmt/format.h>

#include <stdexcept>

#include "Database.h"
#include "DatabaseError.h"
#include "storage/Dialect.h"
#include "storage/Engine.h"

namespace backend {

const std::vector<Schema::Migration>& Schema::Migrations() {
    static const std::vector<Migration> migrations = {
        {1,
         {
             // Facts about the server itself (name/value), readable by every endpoint family.
             "CREATE TABLE server_meta (name TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL){{STRICT}}",
         }},
        {2,
         {
             // The configuration of the arena and the world boss, one row each: the app version players must
             // run, whether the mode is open, and the running season as UTC seconds. Seeded with a season of
             // 30 days that opens when the database is made.
             "CREATE TABLE mode_config (mode TEXT PRIMARY KEY NOT NULL, android_version TEXT NOT NULL,"
             " ios_version TEXT NOT NULL, is_open {{INT}} NOT NULL, time_open TEXT NOT NULL,"
             " time_close TEXT NOT NULL, reason TEXT NOT NULL, season {{INT}} NOT NULL,"
             " season_start {{INT}} NOT NULL, season_end {{INT}} NOT NULL, boss_data TEXT NOT "
             "NULL){{STRICT}}",
             "INSERT INTO mode_config VALUES ('arena', '1.1.0', '1.1.0', 1, '00:00', '23:59', '', 1,"
             " {{NOW}}, {{NOW}} + 2592000, '')",
             "INSERT INTO mode_config VALUES ('world_boss', '1.1.0', '1.1.0', 1, '00:00', '23:59', '', 1,"
             " {{NOW}}, {{NOW}} + 2592000, "
             "'{\"dataBoss\":[{\"maxHP\":50000000,\"currentHP\":50000000},"
             "{\"maxHP\":80000000,\"currentHP\":80000000},{\"maxHP\":120000000,\"currentHP\":120000000}]}')",
         }},
        {3,
         {
             // Accounts: a device account keeps the hash of its device's secret; a test account none.
             "CREATE TABLE accounts (user_id TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL,"
             " secret_hash TEXT NOT NULL, created_at {{INT}} NOT NULL){{STRICT}}",
             // Sessions by the hash of their token, never the token itself.
             "CREATE TABLE sessions (token_hash TEXT PRIMARY KEY NOT NULL,"
             " user_id TEXT NOT NULL REFERENCES accounts (user_id), expires_at {{INT}} NOT NULL){{STRICT}}",
             "CREATE INDEX sessions_by_user ON sessions (user_id)",
             // The cloud copy of a profile (its form's fields as one JSON object) and its revision.
             "CREATE TABLE user_records (user_id TEXT PRIMARY KEY NOT NULL REFERENCES accounts (user_id),"
             " revision {{INT}} NOT NULL, record TEXT NOT NULL, updated_at {{INT}} NOT NULL){{STRICT}}",
             // The last few copies each upload replaced.
             "CREATE TABLE user_record_versions (user_id TEXT NOT NULL REFERENCES accounts (user_id),"
             " revision {{INT}} NOT NULL, record TEXT NOT NULL, saved_at {{INT}} NOT NULL,"
             " PRIMARY KEY (user_id, revision)){{STRICT}}",
         }},
        {4,
         {
             // Server mail: its owner, texts, rewards ({"idReward":[...],"countReward":[...]}) and whether it
             // was claimed; a claim marks the row once, in the transaction that reads it. A mail may wait for
             // an account that has not signed in yet.
             "CREATE TABLE mails (id {{ID}}, user_id TEXT NOT NULL,"
             " title TEXT NOT NULL, sent TEXT NOT NULL, content TEXT NOT NULL, rewards TEXT NOT NULL,"
             " claimed {{INT}} NOT NULL, created_at {{INT}} NOT NULL){{STRICT}}",
             "CREATE INDEX mails_by_user ON mails (user_id)",
         }},
        {5,
         {
             // The arena's players: the record others see (name, avatar, team, talents, country), the keys of
             // the day, the ladder's numbers, the season the record was last brought into, and the ids of
             // the opponents offered last (a JSON list).
             "CREATE TABLE arena_players (user_id TEXT PRIMARY KEY NOT NULL REFERENCES accounts (user_id),"
             " user_name TEXT NOT NULL, avatar TEXT NOT NULL, team_info TEXT NOT NULL, talent TEXT NOT NULL,"
             " country TEXT NOT NULL, time_zone TEXT NOT NULL, competitors TEXT NOT NULL,"
             " level_team {{INT}} NOT NULL, power {{INT}} NOT NULL, has_team {{INT}} NOT NULL,"
             " key_energy {{INT}} NOT NULL, key_day {{INT}} NOT NULL, resets_used {{INT}} NOT NULL,"
             " win_streak {{INT}} NOT NULL, top_win_streak {{INT}} NOT NULL, win_current {{INT}} NOT NULL,"
             " lose_current {{INT}} NOT NULL, win_total {{INT}} NOT NULL, lose_total {{INT}} NOT NULL,"
             " coin_pvp {{INT}} NOT NULL, star {{INT}} NOT NULL, season {{INT}} NOT NULL,"
             " star_old_season {{INT}} NOT NULL, created_at {{INT}} NOT NULL){{STRICT}}",
             "CREATE INDEX arena_players_by_star ON arena_players (star)",
             // Battles entered: result -1 while the one result the battle takes has not come, then 1 won or
             // 0 lost by the attacker, with both players' star changes.
             "CREATE TABLE arena_battles (id {{ID}}, attacker TEXT NOT NULL, defender TEXT NOT NULL,"
             " entered_at {{INT}} NOT NULL, result {{INT}} NOT NULL, attacker_change {{INT}} NOT NULL,"
             " defender_change {{INT}} NOT NULL){{STRICT}}",
             "CREATE INDEX arena_battles_by_pair ON arena_battles (attacker, defender, result)",
             "CREATE INDEX arena_battles_by_defender ON arena_battles (defender)",
         }},
        {6,
         {
             // The chaos gate: each player's keys, the day of their last refresh, the rank reward waiting
             // for them, their best run (rounds, seconds, team, when it was run), country and time zone, and
             // whether a spent key opened a run whose result has not come yet.
             "CREATE TABLE endless_records (user_id TEXT PRIMARY KEY NOT NULL REFERENCES accounts (user_id),"
             " user_name TEXT NOT NULL, gold_key {{INT}} NOT NULL, refresh_day {{INT}} NOT NULL,"
             " rank_reward {{INT}} NOT NULL, is_reward {{INT}} NOT NULL, round_clear {{INT}} NOT NULL,"
             " time_clear {{INT}} NOT NULL, formation TEXT NOT NULL, country TEXT NOT NULL,"
             " time_zone TEXT NOT NULL, run_open {{INT}} NOT NULL, best_at {{INT}} NOT NULL){{STRICT}}",
             "CREATE INDEX endless_by_run ON endless_records (round_clear DESC, time_clear, best_at, "
             "user_id)",
             // The world boss: the shared health of each season's bosses, and each player's damage to each.
             "CREATE TABLE world_boss_health (season {{INT}} NOT NULL, boss_id {{INT}} NOT NULL,"
             " max_hp {{INT}} NOT NULL, current_hp {{INT}} NOT NULL, PRIMARY KEY (season, "
             "boss_id)){{STRICT}}",
             "CREATE TABLE world_boss_damage (season {{INT}} NOT NULL, boss_id {{INT}} NOT NULL,"
             " user_id TEXT NOT NULL REFERENCES accounts (user_id), damage {{INT}} NOT NULL,"
             " fights {{INT}} NOT NULL, updated_at {{INT}} NOT NULL,"
             " PRIMARY KEY (season, boss_id, user_id)){{STRICT}}",
             "CREATE INDEX world_boss_ranking ON world_boss_damage (season, boss_id, damage DESC)",
         }},
        {7,
         {
             // Hero comments: one per player and hero, with its writer's name, level and avatar at the last
             // write; the two counts are those of the votes below, kept with the comment for the hot order. A
             // blocked comment is listed to no one.
             "CREATE TABLE hero_comments (id {{ID}}, hero_id TEXT NOT NULL, user_id TEXT NOT NULL,"
             " user_name TEXT NOT NULL, user_level {{INT}} NOT NULL, avatar_id {{INT}} NOT NULL,"
             " content TEXT NOT NULL, like_count {{INT}} NOT NULL, dislike_count {{INT}} NOT NULL,"
             " time_upload TEXT NOT NULL, language TEXT NOT NULL, is_block {{INT}} NOT NULL,"
             " UNIQUE (hero_id, user_id)){{STRICT}}",
             // One vote per player and comment: 1 a like, -1 a dislike.
             "CREATE TABLE comment_votes (comment_id {{INT}} NOT NULL, user_id TEXT NOT NULL,"
             " vote {{INT}} NOT NULL, PRIMARY KEY (comment_id, user_id)){{STRICT}}",
             // Gift codes: the rewards a code pays ({"_id":[...],"_count":[...]}), when it ends (UTC
             // seconds), how many players may redeem it and how many have; each player redeems it once.
             "CREATE TABLE gift_codes (code TEXT PRIMARY KEY NOT NULL, event_id {{INT}} NOT NULL,"
             " rewards TEXT NOT NULL, expires_at {{INT}} NOT NULL, uses_max {{INT}} NOT NULL,"
             " uses {{INT}} NOT NULL){{STRICT}}",
             "CREATE TABLE gift_code_uses (code TEXT NOT NULL, user_id TEXT NOT NULL,"
             " used_at {{INT}} NOT NULL, PRIMARY KEY (code, user_id)){{STRICT}}",
         }},
        {8,
         {
             // The world-boss fights whose damage was counted, by the id the player's game made for the
             // fight, so that a post sent again after its reply was lost counts once. Kept for a day.
             "CREATE TABLE world_boss_fights (user_id TEXT NOT NULL, fight_id TEXT NOT NULL,"
             " counted_at {{INT}} NOT NULL, PRIMARY KEY (user_id, fight_id)){{STRICT}}",
         }},
    };
    return migrations;
}

int Schema::LatestVersion() {
    return Migrations().empty() ? 0 : Migrations().back().version;
}

void Schema::Migrate(Database& database) {
    const int current = database.SchemaVersion();
    const int latest = LatestVersion();
    if (current > latest) {
        throw DatabaseError(fmt::format(
            "the database has schema version {}, newer than this back end knows ({}); use a newer back end",
            current, latest));
    }
    int expected = 1;
    for (const Migration& migration : Migrations()) {
        if (migration.version != expected++) {
            throw std::logic_error("Schema: migration versions must run 1, 2, 3, ... without gaps");
        }
        if (migration.version <= current) continue;
        Transaction transaction = database.Begin();
        storage::TransactionImpl& impl = transaction.Impl();
        // Another process on the same database may have migrated since the version was read.
        impl.LockSchema();
        if (impl.SchemaVersion() >= migration.version) continue;
        for (std::string_view sql : migration.statements)
            transaction.Exec(storage::ExpandSchemaTokens(sql, database.Engine()));
        impl.SetSchemaVersion(migration.version);
        transaction.Commit();
    }
}

}  // namespace backend
