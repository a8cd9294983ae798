#!/usr/bin/env python3
"""Writes the game's ten data tables and the four per-stage text lists under content/tables/.

The generated files are the source the game reads; this script is kept beside them so that the numbers can
be re-balanced in one place and regenerated. It uses the Python 3 standard library only and draws no random
numbers, so running it twice gives the same files.

    python3 content/tools/make_tables.py            # writes content/tables/
    python3 content/tools/make_tables.py --check    # fails when the committed files differ from the script

Ids that other parts of the game name, and which the tables must therefore hold:
  heroes 0 to 17 (row k of the hero stat table is hero k);
  campaign stages 0 to 83 (7 maps of 12), one wave row and one stage row each;
  monsters 0 to 86 (0 to 36 named campaign monsters, 37 to 79 spare ordinary ids, 80 to 86 the map bosses),
  100 to 125 elites (campaign elites 100 + map, chaos-gate elites 100 to 104, tower floor f uses 99 + f),
  200 the black ghost, 201 the white ghost, 300 to 302 the gold-dungeon chest monsters,
  500 to 504 the dead-city monsters and elite, 1000 the world boss;
  catalogue items: weapons of tiers 0 to 6 in four kinds each (the weapon's hero id 0 to 3), the six set
  pieces of sets 0 to 12, all in colours 0 to 2; red items 0 to 8 (colour 3); one artifact per hero
  (level 0, colour 4) and the starter artifact (level 1, colour 0, hero 0);
  item awakening rows for level keys 0 to 6, colours 0 to 2 and upgrade levels 0 to 15;
  one skin per hero; system missions 0 to 82 and daily missions 1000 to 1014.
"""
import argparse
import csv
import io
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, '..', 'tables'))

MAPS = 7
STAGES_PER_MAP = 12
STAGES = MAPS * STAGES_PER_MAP


def num(value):
    """A table number: whole values without a decimal point, others with at most four decimals."""
    if isinstance(value, int):
        return str(value)
    if float(value).is_integer():
        return str(int(value))
    return ('%.4f' % value).rstrip('0').rstrip('.')


def table_text(header, rows):
    out = io.StringIO()
    writer = csv.writer(out, lineterminator='\n', quoting=csv.QUOTE_MINIMAL)
    writer.writerow(header)
    for row in rows:
        writer.writerow([num(c) if isinstance(c, (int, float)) else c for c in row])
    return out.getvalue()


# ----------------------------------------------------------------------------------------------- heroes

HERO_NAMES = ['Voruziri', 'Millia', 'Galah', 'Katerine', 'Kazel', 'Piwi', 'Ginji', 'Zod', 'Brad', 'Dire Dice',
              'Zena', 'Kritcat', 'Genling', 'Shimon', 'Azula', 'Genji', 'Chiu', 'Wuku']
HERO_ROLES = ['warrior', 'ranged', 'tank', 'assassin', 'mage', 'support', 'warrior', 'tank', 'ranged', 'mage',
              'ranged', 'assassin', 'support', 'mage', 'mage', 'assassin', 'tank', 'warrior']

# Level-1 values and per-level gains by role: attack, hp, armor, speed, crit, dodge, anti-magic.
ROLES = {
    'tank':     dict(atk=32, hp=900, armor=18, speed=160, crit=8,  dodge=5,  magic=25,
                     iatk=3.2, ihp=95, iarmor=2.2, icrit=0.3, idodge=0.2, imagic=0.8),
    'warrior':  dict(atk=45, hp=700, armor=12, speed=175, crit=12, dodge=8,  magic=15,
                     iatk=4.5, ihp=75, iarmor=1.6, icrit=0.5, idodge=0.3, imagic=0.5),
    'assassin': dict(atk=55, hp=520, armor=8,  speed=200, crit=25, dodge=20, magic=10,
                     iatk=5.6, ihp=55, iarmor=1.0, icrit=1.0, idodge=0.8, imagic=0.4),
    'ranged':   dict(atk=52, hp=480, armor=7,  speed=170, crit=18, dodge=12, magic=12,
                     iatk=5.3, ihp=50, iarmor=0.9, icrit=0.8, idodge=0.5, imagic=0.4),
    'mage':     dict(atk=58, hp=450, armor=6,  speed=165, crit=10, dodge=8,  magic=30,
                     iatk=5.8, ihp=48, iarmor=0.8, icrit=0.5, idodge=0.3, imagic=1.0),
    'support':  dict(atk=38, hp=600, armor=10, speed=170, crit=8,  dodge=10, magic=28,
                     iatk=3.8, ihp=65, iarmor=1.2, icrit=0.4, idodge=0.4, imagic=0.9),
}
QUALITY_GROWTH = [1.0, 1.12, 1.25, 1.4, 1.6]  # growth factor of qualities 0 to 4
LEVEL_MAX = [5, 5, 10, 10, 0]                  # the last step within each quality
HERO_ENERGY = 30.0
HERO_ENERGY_PER_LEVEL = 0.4


def hero_base(hero):
    role = ROLES[HERO_ROLES[hero]]
    # Heroes 6 to 17 come later in the game (and at a higher starting quality): a little stronger.
    boost = 1.0 if hero < 6 else 1.08
    return role, boost


def hero_stats():
    rows = []
    for hero in range(len(HERO_NAMES)):
        r, b = hero_base(hero)
        rows.append([hero, round(r['atk'] * b), round(r['hp'] * b), round(r['armor'] * b, 1), 0, r['speed'],
                     r['crit'], r['dodge'], 5 if HERO_ROLES[hero] == 'assassin' else 0, 0, r['magic'],
                     HERO_ENERGY, round(r['iatk'] * b, 2), round(r['ihp'] * b, 1), round(r['iarmor'] * b, 2), 0,
                     0, r['icrit'], r['idodge'], 0.2, r['imagic'], HERO_ENERGY_PER_LEVEL])
    header = ['id', 'curattack', 'curhp', 'curarmor', 'curatkspeed', 'curspeed', 'curcrit', 'curdodge',
              'curarmorpene', 'curtimecd', 'curantimagic', 'energy', 'iattack', 'ihp', 'iarmor', 'iatkspeed',
              'ispeed', 'icrit', 'idodge', 'itimecd', 'iantimagic', 'ienergy']
    return header, rows


def hero_growth():
    rows = []
    for hero in range(len(HERO_NAMES)):
        r, b = hero_base(hero)
        row = [hero]
        for key in ('iatk', 'ihp', 'iarmor'):
            row += [round(r[key] * b * g, 2) for g in QUALITY_GROWTH]
        rows.append(row)
    header = ['id'] + ['iatk%d' % q for q in range(1, 6)] + ['ihp%d' % q for q in range(1, 6)] + \
             ['iarmor%d' % q for q in range(1, 6)]
    return header, rows


def hero_quality_steps():
    rows = []
    for hero in range(len(HERO_NAMES)):
        r, b = hero_base(hero)
        role = HERO_ROLES[hero]
        for quality in range(5):
            for step in range(LEVEL_MAX[quality] + 1):
                if quality == 0 and step == 0:
                    rows.append([hero, 0, 0, 0, 0, 0, 0, 0, 0, 0])  # always counted, so it grants nothing
                    continue
                q = quality + 1
                last = step == LEVEL_MAX[quality]
                attack = round(r['atk'] * b * 0.03 * q, 1)
                armor = round(r['armor'] * b * 0.04 * q, 1)
                hp = round(r['hp'] * b * 0.03 * q)
                atk_speed = 3 * q
                speed = 2 if last else 0
                crit = (2 if role in ('assassin', 'ranged') else 1) if step % 2 == 0 else 0
                dodge = (2 if role in ('assassin', 'tank') else 1) if step % 2 == 1 else 0
                if last:  # the step that completes a quality counts three times
                    attack, armor, hp = attack * 3, armor * 3, hp * 3
                rows.append([hero, quality, step, round(attack, 1), round(armor, 1), hp, atk_speed, speed, crit,
                             dodge])
    header = ['id', 'quality', 'levelquality', 'attack', 'armor', 'hp', 'atkSpeed', 'speed', 'crit', 'dodge']
    return header, rows


# ----------------------------------------------------------------------------------------------- monsters

CAMPAIGN_MONSTERS = [
    'ChoGiap', 'CanVeHauAn', 'RiuChienPhiNhieu', 'CungBungBu', 'PhapSuMepMap', 'ChuotKhoeo', 'XuongRongAmUot',
    'ThanLanCucSuc', 'HoaBaDau', 'CuPhuThuy', 'ChuotBun', 'RuaSatThu', 'BoMongDocDuoc', 'NamMatSo',
    'PhuThuyMunCoc', 'HaiCauMomBua', 'MrRoiRac', 'BoXuLong', 'ThoSanXuongCa', 'MrXuongTo', 'PhuThuyXuongCa',
    'TacKeSacSo', 'CaoTauTau', 'ChanChuongKhongLo', 'ChonDien', 'RongDaDo', 'BoXitChayDit', 'BoHungLo',
    'MagmaLady', 'ChuonChuonLua', 'NuChuaBoCanhCung', 'LadyNhen', 'GhostWarrior', 'MadGhost', 'GhostVorrin',
    'GhostArcher', 'DarkWitch']
BOSSES = ['AnhSang', 'RungRam', 'DamLay', 'Bang', 'SaMac', 'Volcano', 'Rorar']
# Hit points, attack and armor of bosses 80 to 86 on normal; the battle takes all three from its own table
# by difficulty, and the rest of the row (speed, dodge, anti-magic, attack time, move chance) from here.
BOSS_NORMAL = [(7000, 50, 15), (7000, 155, 22), (15000, 220, 22), (22000, 250, 28), (35000, 288, 50),
               (223000, 474, 88), (533000, 674, 288)]
# Chest monsters of the gold dungeon (300 to 302) and the dead-city monsters (500 to 503) and elite (504).
GOLD_CHEST_MONSTERS = ['ChestMimic', 'ChestGoblin', 'ChestSpirit']
DEAD_CITY = ['DeadCityZombie', 'DeadCityArcher', 'DeadCityBrute', 'DeadCityWitch', 'DeadCityElite']
# Monster kinds by id modulo 5: melee brute, fast melee, thrower, archer, caster.
KINDS = [dict(hp=1.25, atk=0.9, armor=1.3, speed=130, time=2.2, move=40, dodge=0, magic=5),
         dict(hp=0.9, atk=1.0, armor=0.9, speed=190, time=1.6, move=70, dodge=8, magic=0),
         dict(hp=0.9, atk=1.1, armor=0.8, speed=150, time=2.0, move=50, dodge=3, magic=5),
         dict(hp=0.8, atk=1.15, armor=0.7, speed=150, time=2.0, move=45, dodge=5, magic=5),
         dict(hp=0.8, atk=1.25, armor=0.6, speed=140, time=2.4, move=35, dodge=0, magic=20)]


def ordinary_monster(mid):
    tier = min(mid // 5, 9)
    kind = KINDS[mid % 5]
    atk = (18 + 3 * tier) * kind['atk']
    hp = (160 + 25 * tier) * kind['hp']
    armor = (4 + tier) * kind['armor']
    return [round(atk), round(hp), round(armor, 1), 0, kind['speed'], 0, kind['dodge'], 0, 0, kind['magic'],
            round((3.0 + 0.1 * tier) * kind['atk'], 2), round((32 + 2 * tier) * kind['hp'], 1),
            round(1.1 * kind['armor'], 2), 0, 0, 0, 0, 0, 0, kind['time'], kind['move']]


def monster_stats():
    rows = []

    def add(mid, name, values):
        rows.append([len(rows), mid, name] + values)

    for mid in range(80):
        name = CAMPAIGN_MONSTERS[mid] if mid < len(CAMPAIGN_MONSTERS) else 'Monster%02d' % mid
        add(mid, name, ordinary_monster(mid))
    for k, (name, (hp, atk, armor)) in enumerate(zip(BOSSES, BOSS_NORMAL)):
        add(80 + k, 'Boss_' + name,
            [atk, hp, armor, 0, 120 if k < 6 else 0, 0, 5, 0, 0, 10 + 5 * k, 0, 0, 0, 0, 0, 0, 0, 0, 0,
             2.5, 30 if k < 6 else 0])
    for k in range(26):  # elites 100 to 125
        add(100 + k, 'Elite@' + CAMPAIGN_MONSTERS[k],
            [60 + 18 * k, 1500 + 900 * k, 10 + 3 * k, 0, 150, 0, 8, 0, 0, 15, 1.5, 10, 1.5, 0, 0, 0, 0, 0, 0,
             1.8, 50])
    add(200, 'BlackGhost', [10, 80, 0, 0, 200, 0, 10, 0, 0, 0, 1.5, 12, 0, 0, 0, 0, 0, 0, 0, 2.0, 80])
    add(201, 'WhiteGhost', [0, 50, 0, 0, 200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2.0, 80])
    for k, name in enumerate(GOLD_CHEST_MONSTERS):
        add(300 + k, name, [20 + 4 * k, 250 + 50 * k, 5, 0, 150, 0, 5, 0, 0, 5, 6, 8, 1.5, 0, 0, 0, 0, 0, 0,
                            2.0, 60])
    for k, name in enumerate(DEAD_CITY):
        if k < 4:
            add(500 + k, name, [25 + 5 * k, 300 + 40 * k, 5 + k, 0, 140 + 10 * k, 0, 3, 0, 0, 5 * k, 40, 30, 3,
                                0, 0, 0, 0, 0, 0, 2.0, 70])
        else:
            add(500 + k, name, [80, 4000, 15, 0, 130, 0, 5, 0, 0, 20, 40, 800, 3, 0, 0, 0, 0, 0, 0, 2.2, 50])
    add(1000, 'WorldBoss', [800, 50000000, 200, 0, 0, 0, 0, 0, 0, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2.0, 0])
    header = ['id', 'idEnemies', 'nameEnemy', 'curAttack', 'curHp', 'curArmor', 'curAtkSpeed', 'curSpeed',
              'curCrit', 'curDodge', 'curArmorPene', 'curTimeCD', 'curAntiMagic', 'iAttack', 'iHp', 'iArmor',
              'iAtkSpeed', 'iSpeed', 'iCrit', 'iDodge', 'iTimeCD', 'iAntiMagic', 'TimeAtk', 'PercentMove']
    return header, rows


# ----------------------------------------------------------------------------------------------- campaign

MAP_MONSTERS = [[0, 1, 2, 3, 4], [5, 6, 7, 8, 9], [10, 11, 12, 13, 14], [15, 16, 17, 18, 19],
                [20, 21, 22, 23, 24, 25], [26, 27, 28, 29, 30, 31], [32, 33, 34, 35, 36]]


def stage_levels(stage):
    """Monster level, and (attack, hp, armor) levels for normal, hard and hell."""
    normal = 1 + round(stage * 44 / (STAGES - 1))
    hard = normal + 8 + round(stage * 0.15)
    hell = normal + 18 + round(stage * 0.3)
    return normal, [(normal, normal, normal), (hard, round(hard * 1.15), hard), (hell, round(hell * 1.3), hell)]


def stage_pool(stage):
    m, st = divmod(stage, STAGES_PER_MAP)
    kinds = MAP_MONSTERS[m][:min(2 + st // 2, len(MAP_MONSTERS[m]))]
    if m > 0 and st >= 6:
        kinds = kinds + [MAP_MONSTERS[m - 1][st % len(MAP_MONSTERS[m - 1])]]
    return kinds


def stage_waves(stage):
    m, st = divmod(stage, STAGES_PER_MAP)
    waves = 1 if st == 0 else (2 if st < 4 else 3)
    per_wave = 6 + st // 2 + m
    turns = []
    for w in range(waves):
        total = per_wave + w
        parts, left = [], total
        while left > 0:
            take = 4 if left >= 7 else min(left, 3 if left > 4 else left)
            parts.append(take)
            left -= take
        turns.append(parts)
    return turns


def spawn_rows():
    rows = []
    for stage in range(STAGES):
        m, st = divmod(stage, STAGES_PER_MAP)
        level, groups = stage_levels(stage)
        turns = stage_waves(stage)
        planned = sum(sum(t) for t in turns)
        kinds = stage_pool(stage)
        boss = 80 + m if st == STAGES_PER_MAP - 1 else None
        monsters = planned - (1 if boss is not None else 0)
        counts = [monsters // len(kinds) + (1 if i < monsters % len(kinds) else 0) for i in range(len(kinds))]
        pool = ['%d_%d' % (k, c) for k, c in zip(kinds, counts) if c > 0]
        if boss is not None:
            pool.append('%d_1' % boss)
        texts = ['_'.join(str(n) for n in t) for t in turns] + [''] * (3 - len(turns))
        row = [stage, level]
        for ap, hp, armor in groups:
            if len(row) > 2:
                row.append(ap)  # the difficulty's monster level: its attack level
            row += [ap, hp, armor]
        rows.append(row + [','.join(pool), len(turns)] + texts)
    header = ['id', 'Monsterlevel', 'MonsterlevelAP', 'MonsterlevelHP', 'MonsterlevelArmor', 'MonsterlevelHard',
              'MonsterlevelAPHard', 'MonsterlevelHPHard', 'MonsterlevelArmorHard', 'MonsterlevelHell',
              'MonsterlevelAPHell', 'MonsterlevelHPHell', 'MonsterlevelArmorHell', 'MonsterSpawn', 'NumberWave',
              'NumberSpawnWave1', 'NumberSpawnWave2', 'NumberSpawnWave3']
    return header, rows


def stage_rows():
    rows = []
    for stage in range(STAGES):
        m, st = divmod(stage, STAGES_PER_MAP)
        rows.append([stage, st, 4 + m // 2, 6 + m // 2, 8 + m // 2])
    return ['Id', 'index', 'energy', 'energyHard', 'energyHell'], rows


def stage_texts():
    bonus, cups = [], [[], [], []]
    for stage in range(STAGES):
        m = stage // STAGES_PER_MAP
        gold = 80 + 25 * stage
        soul = 2 + stage // 6
        entries = [{'gold': round(gold * (0.6 + 0.2 * k)), 'soul': max(1, round(soul * (0.6 + 0.2 * k)))}
                   for k in range(1, 6)]
        bonus.append(json.dumps({'bonus': entries}, separators=(',', ':')))
        coins = 500 + 40 * stage
        gems = 10 + 2 * m
        stones = 10 + stage // 4
        for d, material_type in enumerate((3, 4, 5)):  # soul stones on normal, condition materials after
            third = {'id': 1, 'type': material_type, 'value': stones if d == 0 else 1 + m // 3}
            cup = [{'id': 0, 'type': 0, 'value': coins}, third, {'id': 2, 'type': 1, 'value': gems}]
            cups[d].append(json.dumps({'cup': cup}, separators=(',', ':')))
    return bonus, cups


# ----------------------------------------------------------------------------------------------- items

WEAPON_PICTURES = [
    'WpDragonWing', 'WpMorningGlory', 'WpWasp', 'WpHitandRun', 'WpDragonClaw', 'WpNightmareEdge',
    'WpLegacyofGrace', 'WpVorrinofAshes', 'WpDragonScale', 'WpEdgeofDarkness', 'WpVictorWhisper',
    'WpEmeraldStone', 'WpDragonEye', 'WpIceHeart', 'WpHopeEnd', 'WpGiftofUnholyBlight', 'WpWorldSlayer',
    'WpCreasentMoon', 'WpRavenWing', 'WpWarAxe', 'WpMonsterHunter', 'WpBlackDeath', 'WpSabertooth',
    'WpSoulSmasher', 'WpShadowfang', 'WpGodslayer', 'WpDoombringer', 'WpSilverlight']
SET_WORDS = ['Wanderer', 'Sentry', 'Hunter', 'FieryFeline', 'ApprenticeWizard', 'Clover', 'DemonBlood',
             'GreenBeetle', 'FrozenPrince', 'LavaStone', 'PhoenixRebirth', 'ImmortalKing', 'ShadowBane']
PIECE_WORDS = {3: 'Hat', 4: 'Ring', 5: 'Gloves', 6: 'Cloak', 7: 'Armor', 8: 'Shoes'}
COLOUR_MULT = [1.0, 1.35, 1.8]
WEAPON_TIERS = 7
SETS = 13
UPGRADE_LEVELS = 16

# Sub-stat kinds each type can roll (0 attack, 1 hp, 2 armor, 3 attack speed, 4 speed, 5 magic, 6 dodge,
# 7 crit); the other ranges are written 0-0.
SUB_KINDS = {0: [0, 3, 7], 3: [1, 2, 3, 4], 4: [0, 1, 2, 4], 5: [1, 2, 4, 6], 6: [0, 1, 2, 4], 7: [2, 3, 4, 6],
             8: [1, 2, 3, 6]}
SUB_BASE = {0: (2, 5), 1: (20, 45), 2: (1, 3), 3: (5, 12), 4: (1, 3), 5: (1, 3), 6: (1, 3), 7: (1, 3)}


def sub_ranges(type_, tier, colour):
    """The eight range texts in table order: hp, attack, armor, attack speed, speed, magic, crit, dodge."""
    scale = (1 + 0.6 * tier) * COLOUR_MULT[colour]
    ranges = {}
    for kind in range(8):
        if kind in SUB_KINDS[type_]:
            low, high = SUB_BASE[kind]
            ranges[kind] = '%d-%d' % (max(1, round(low * scale)), max(1, round(high * scale)))
        else:
            ranges[kind] = '0-0'
    return [ranges[1], ranges[0], ranges[2], ranges[3], ranges[4], ranges[5], ranges[7], ranges[6]]


def price_list(base, growth, count=UPGRADE_LEVELS, step=10):
    """Upgrade prices by current level, rounded to `step`."""
    return '_'.join(str(int(round(base * growth ** level / step) * step)) for level in range(count))


def materials(map_index, tier_step, colour):
    ids = [m + 1 for m in MAP_MONSTERS[map_index][:3]]  # material id m + 1 is dropped by monster m
    counts = [(3 + tier_step) * (colour + 1), (2 + tier_step) * (colour + 1), (1 + tier_step) * (colour + 1)]
    return '_'.join(map(str, ids)), '_'.join(map(str, counts))


def set_map(level):
    """The campaign map whose monsters drop a set's crafting materials (set 0 map 0, sets 1-2 map 1, ...)."""
    return 0 if level == 0 else min((level + 1) // 2, MAPS - 1)


def item_rows():
    rows = []

    def add(type_, level, colour, picture, hero, main, subs, wear, up, gem, sell, mat, counts, craft):
        hp, attack, armor, dodge, atkspeed, speed, magic, crit, critdamage = main
        rows.append([len(rows), type_, level, colour, picture, hero, int(hp), attack, armor, int(dodge),
                     int(atkspeed), int(speed), magic, crit, int(critdamage)] + subs +
                    [wear, up, gem, sell, mat, counts, craft])

    for tier in range(WEAPON_TIERS):
        for colour in range(3):
            cm = COLOUR_MULT[colour]
            for kind in range(4):
                attack = round((18 + 22 * tier) * cm)
                main = [0, attack, 0, 0, 0, 0, 0, 0, 0]
                if kind == 0:
                    main[7] = round((6 + 6 * tier) * cm)           # crit rating
                elif kind == 1:
                    main[4] = round((15 + 12 * tier) * cm)         # attack speed rating
                elif kind == 2:
                    main[0] = round((60 + 90 * tier) * cm)         # hp
                else:
                    main[2] = round((4 + 5 * tier) * cm, 1)        # armor
                mat, counts = materials(tier, tier, colour)
                add(0, tier, colour, WEAPON_PICTURES[4 * tier + kind], kind, main, sub_ranges(0, tier, colour),
                    1 + 7 * tier, price_list(200 * (tier + 1) * (colour + 1), 1.25),
                    price_list(5 * (tier + 1) * (colour + 1), 1.2, step=1), 50 * (tier + 1) * (colour + 1), mat, counts,
                    500 * (tier + 1) * (colour + 1))
    for level in range(SETS):
        f = 1 + 0.55 * level
        for type_ in range(3, 9):
            for colour in range(3):
                cm = COLOUR_MULT[colour]
                main = [0, 0, 0, 0, 0, 0, 0, 0, 0]
                if type_ == 3:    # helmet: armor, attack
                    main[2], main[1] = round(4 * f * cm, 1), round(3 * f * cm, 1)
                elif type_ == 4:  # ring: crit damage, attack
                    main[8], main[1] = round(4 * f * cm), round(5 * f * cm, 1)
                elif type_ == 5:  # gloves: armor, attack speed
                    main[2], main[4] = round(3 * f * cm, 1), round(12 * f * cm)
                elif type_ == 6:  # cloak: magic resist, hp
                    main[6], main[0] = round(6 * f * cm, 1), round(50 * f * cm)
                elif type_ == 7:  # body: hp, armor
                    main[0], main[2] = round(90 * f * cm), round(6 * f * cm, 1)
                else:             # shoes: armor, speed
                    main[2], main[5] = round(3 * f * cm, 1), round(4 * f * cm)
                picture = SET_WORDS[level] + PIECE_WORDS[type_]
                if level == 10 and type_ == 8:
                    picture = 'PhoenixRebirthShoe'
                tier_step = level // 2
                mat, counts = materials(set_map(level), tier_step, colour)
                add(type_, level, colour, picture, 0, main, sub_ranges(type_, level // 2, colour),
                    1 + round(3.5 * level), price_list(150 * (level + 1) * (colour + 1), 1.25),
                    price_list(4 * (level + 1) * (colour + 1), 1.2, step=1), 40 * (level + 1) * (colour + 1), mat,
                    counts, 400 * (level + 1) * (colour + 1))
    none = ['0-0'] * 8
    for kind in range(9):  # red items: their effect is the battle item's, the record carries no stats
        add(1, kind, 3, 'RedItem%d' % kind, 0, [0] * 9, none, 10, '0', '0', 0, '0', '0', 0)
    for hero, name in enumerate(HERO_NAMES):  # one artifact per hero; affixes are rolled when it is made
        add(2, 0, 4, 'Artifact' + name.replace(' ', ''), hero, [0] * 9, none, 1, price_list(2000, 1.5, 11),
            price_list(20, 1.3, 11, step=1), 0, '0', '0', 0)
    add(2, 1, 0, 'ArtifactStarter', 0, [0] * 9, none, 1, price_list(1000, 1.5, 11), price_list(10, 1.3, 11, step=1), 0,
        '0', '0', 0)
    header = ['id', 'itemType', 'level', 'color', 'nameImage', 'heroID', 'hp', 'attack', 'armor', 'dodge',
              'atkspeed', 'speed', 'antimagic', 'crit', 'critdamage', 'hpSub', 'attackSub', 'armorSub',
              'atkSpeedSub', 'speedSub', 'antimagicSub', 'critSub', 'dodgeSub', 'levelWear', 'upgradeCost',
              'upgradeGem', 'priceSell', 'idMaterial', 'numberMaterial', 'priceCraft']
    return header, rows


def awaken_rows():
    rows = []
    for key in range(7):
        for colour in range(3):
            for level in range(UPGRADE_LEVELS):
                exp = round((20 + 15 * key) * (1 + colour) * (1 + 0.25 * level))
                rows.append([len(rows), key, colour, level, exp, exp * 10])
    return ['id', 'levelID', 'color', 'levelEnhance', 'expAwaken', 'goldAwaken'], rows


EVENT_SKIN_HEROES = {0, 1, 3, 5, 9, 4, 8}  # sold for event leaves in the event shop


def skin_rows():
    rows = []
    for hero in range(len(HERO_NAMES)):
        event = hero in EVENT_SKIN_HEROES
        rows.append([hero, 2 if event else 1, hero, 30 if event else 800])
    return ['idskin', 'type', 'heroID', 'priceSell'], rows


# ----------------------------------------------------------------------------------------------- missions

COINS, GEMS, STONES, LAMP1, LAMP2, RAID, WHEEL = range(7)


def tiers(targets, rewards):
    return [(t, rewards[min(i, len(rewards) - 1)]) for i, t in enumerate(targets)]


KILL_REWARDS = [(COINS, 500), (COINS, 1500), (STONES, 30), (GEMS, 20), (GEMS, 50)]


def system_missions():
    """id -> (tab, icon, [(target, (reward kind, amount)), ...]); targets are cumulative."""
    m = {}
    kill = tiers([20, 60, 150, 300, 600], KILL_REWARDS)
    for mid in list(range(0, 26)) + list(range(71, 77)) + list(range(78, 83)):
        m[mid] = (0, 'quest_kill', kill)
    m[26] = (1, 'quest_boss', [(k + 1, (GEMS, 30 + 10 * k)) for k in range(7)])
    m[27] = (1, 'quest_boss_solo', [(k + 1, (GEMS, 50 + 10 * k)) for k in range(7)])
    skill = tiers([50, 200, 500, 1000], [(STONES, 50), (COINS, 5000), (GEMS, 30), (GEMS, 60)])
    for mid in range(28, 36):
        m[mid] = (2, 'quest_skill', skill)
    m[36] = (4, 'quest_daily', tiers([10, 50, 100, 200, 500], [(GEMS, 20), (GEMS, 40), (GEMS, 60), (GEMS, 100)]))
    m[37] = (4, 'quest_login', tiers([7, 14, 21, 28, 35], [(GEMS, 30), (WHEEL, 2), (GEMS, 60), (WHEEL, 5),
                                                           (GEMS, 150)]))
    leader = tiers([10, 50, 100, 300], [(COINS, 3000), (STONES, 100), (GEMS, 40), (GEMS, 80)])
    for mid in range(38, 43):
        m[mid] = (2, 'quest_leader', leader)
    m[43] = (3, 'quest_team', tiers([5, 10, 20, 30, 40, 50, 60, 70],
                                    [(GEMS, 20), (GEMS, 30), (GEMS, 50), (GEMS, 80), (GEMS, 120), (GEMS, 160),
                                     (GEMS, 200), (GEMS, 300)]))
    m[44] = (3, 'quest_hero_level', tiers([10, 20, 30, 40, 45], [(STONES, 50), (STONES, 150), (GEMS, 50),
                                                                 (GEMS, 100), (GEMS, 200)]))
    m[45] = (3, 'quest_lose', tiers([5, 20, 50], [(COINS, 1000), (COINS, 3000), (STONES, 50)]))
    m[46] = (4, 'quest_chest', tiers([1, 10, 50, 100], [(COINS, 2000), (GEMS, 30), (GEMS, 80), (GEMS, 150)]))
    m[47] = (4, 'quest_gold', tiers([10, 100, 500, 1000], [(COINS, 2000), (COINS, 10000), (GEMS, 50),
                                                           (GEMS, 100)]))
    m[48] = (4, 'quest_rune', tiers([10, 100, 500], [(COINS, 2000), (STONES, 100), (GEMS, 80)]))
    m[49] = (3, 'quest_cup', tiers([1, 10, 30, 84], [(LAMP1, 2), (LAMP1, 5), (LAMP2, 5), (LAMP2, 10)]))
    m[50] = (2, 'quest_heroes', tiers([3, 6, 9, 12, 15, 18], [(GEMS, 50), (GEMS, 80), (GEMS, 120), (GEMS, 160),
                                                              (GEMS, 200), (GEMS, 300)]))
    m[51] = (4, 'quest_coin', tiers([10000, 100000, 1000000, 10000000], [(GEMS, 20), (GEMS, 50), (GEMS, 100),
                                                                         (GEMS, 200)]))
    m[52] = (4, 'quest_gem', tiers([500, 2000, 10000, 50000], [(COINS, 10000), (COINS, 30000), (COINS, 100000),
                                                               (COINS, 300000)]))
    m[53] = (4, 'quest_stone', tiers([500, 5000, 50000], [(COINS, 5000), (GEMS, 50), (GEMS, 150)]))
    stars = tiers([12, 24, 48, 84], [(GEMS, 50), (GEMS, 100), (GEMS, 200), (GEMS, 400)])
    for mid in (54, 55, 56):
        m[mid] = (3, 'quest_star_stage', stars)
    m[57] = (3, 'quest_win', tiers([10, 100, 500, 1000, 5000], [(COINS, 3000), (STONES, 100), (GEMS, 50),
                                                                (GEMS, 100), (GEMS, 300)]))
    m[58] = (3, 'quest_star', tiers([50, 150, 420, 840, 1260], [(GEMS, 30), (GEMS, 60), (GEMS, 120), (GEMS, 250),
                                                                (GEMS, 500)]))
    m[59] = (5, 'quest_upgrade', tiers([5, 8, 10, 12, 15], [(COINS, 5000), (STONES, 100), (GEMS, 50),
                                                            (GEMS, 100), (GEMS, 200)]))
    m[60] = (2, 'quest_level_up', tiers([10, 100, 500], [(COINS, 3000), (STONES, 100), (GEMS, 50)]))
    m[61] = (2, 'quest_skill_up', tiers([10, 50, 200, 500], [(STONES, 50), (STONES, 150), (GEMS, 60),
                                                             (GEMS, 120)]))
    m[62] = (5, 'quest_set', tiers([1, 6, 11, 15, 20], [(COINS, 5000), (GEMS, 50), (GEMS, 100), (GEMS, 150),
                                                        (GEMS, 250)]))
    m[63] = (4, 'quest_summon', tiers([10, 50, 200, 500], [(STONES, 100), (GEMS, 50), (GEMS, 120), (GEMS, 250)]))
    m[64] = (4, 'quest_pack', tiers([1, 5, 10], [(GEMS, 50), (GEMS, 100), (GEMS, 200)]))
    status = tiers([50, 300, 1000], [(COINS, 5000), (GEMS, 50), (GEMS, 120)])
    m[65] = (2, 'quest_shackle', status)
    m[66] = (2, 'quest_taunt', status)
    m[67] = (4, 'quest_shop', tiers([5, 30, 100], [(COINS, 5000), (GEMS, 50), (GEMS, 120)]))
    talent = tiers([5, 20, 40], [(COINS, 5000), (GEMS, 50), (GEMS, 120)])
    for mid in (68, 69, 70):
        m[mid] = (2, 'quest_talent', talent)
    m[77] = (5, 'quest_craft', tiers([1, 10, 50, 200], [(COINS, 3000), (LAMP1, 3), (GEMS, 80), (GEMS, 150)]))
    return m


DAILY = [  # id 1000 + k: (target, reward kind, amount, icon)
    (100, COINS, 5000, 'quest_kill'), (5, GEMS, 20, 'quest_win'), (1, COINS, 3000, 'quest_chest'),
    (1, COINS, 3000, 'quest_shop'), (1, STONES, 30, 'quest_craft'), (3, STONES, 30, 'quest_level_up'),
    (2, COINS, 5000, 'quest_upgrade'), (2, COINS, 3000, 'quest_facility'), (1, GEMS, 20, 'quest_summon'),
    (1, RAID, 2, 'quest_chaos'), (1, RAID, 2, 'quest_dead_city'), (1, RAID, 2, 'quest_gold_dungeon'),
    (2, GEMS, 20, 'quest_arena'), (1, WHEEL, 1, 'quest_wheel'), (10, GEMS, 50, 'quest_daily')]


def mission_rows():
    rows = []
    system = system_missions()
    assert sorted(system) == list(range(83)), 'system missions must be 0 to 82 without gaps'
    for mid in range(83):
        tab, icon, steps = system[mid]
        for star, (target, (kind, amount)) in enumerate(steps):
            rows.append([mid, star, 0, tab, kind, amount, target, icon])
    for k, (target, kind, amount, icon) in enumerate(DAILY):
        rows.append([1000 + k, 0, 1, k % 3, kind, amount, target, icon])
    return ['id', 'star', 'type', 'type2', 'idbonus', 'bonus', 'maxprogress', 'nameicon'], rows


# ----------------------------------------------------------------------------------------------- output

def outputs():
    files = {
        'Missions.csv': table_text(*mission_rows()),
        'Items.csv': table_text(*item_rows()),
        'StageWaves.csv': table_text(*spawn_rows()),
        'Stages.csv': table_text(*stage_rows()),
        'HeroStats.csv': table_text(*hero_stats()),
        'MonsterStats.csv': table_text(*monster_stats()),
        'HeroGrowth.csv': table_text(*hero_growth()),
        'HeroQuality.csv': table_text(*hero_quality_steps()),
        'ItemAwaken.csv': table_text(*awaken_rows()),
        'Skins.csv': table_text(*skin_rows()),
    }
    bonus, (normal, hard, hell) = stage_texts()
    files['StageBonus.jsonl'] = '\n'.join(bonus) + '\n'
    files['StageCupNormal.jsonl'] = '\n'.join(normal) + '\n'
    files['StageCupHard.jsonl'] = '\n'.join(hard) + '\n'
    files['StageCupHell.jsonl'] = '\n'.join(hell) + '\n'
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--check', action='store_true', help='compare instead of writing')
    args = parser.parse_args()
    stale = []
    for name, text in outputs().items():
        path = os.path.join(OUT, name)
        if args.check:
            try:
                with open(path, encoding='utf-8', newline='') as fh:
                    if fh.read() != text:
                        stale.append(name)
            except FileNotFoundError:
                stale.append(name)
        else:
            os.makedirs(OUT, exist_ok=True)
            with open(path, 'w', encoding='utf-8', newline='') as fh:
                fh.write(text)
    if stale:
        print('out of date: ' + ', '.join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
