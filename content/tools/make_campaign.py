#!/usr/bin/env python3
"""Writes the campaign battle's templates under content/ from the names the tables and the game use:

  units/heroes/Hero_<Name>.json           the 18 heroes (basic attack and one skill each)
  units/monsters/story/<nameEnemy>.json   monsters 0 to 86 (80 to 86 the map bosses), the map elites,
                                          the black and white ghosts, the tutorial ghosts and boss
  scenes/GamePlay.json                    the campaign battle scene, with the template names its
                                          spawner loads by monster id and by map

Every template extends a shared base (units/heroes/HeroBase, units/monsters/MonsterBase,
units/monsters/story/StoryBoss, units/monsters/story/Ghost). Run it after changing a name or a list
here; --check only reports whether the files on disk are what it would write.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
import make_tables  # noqa: E402  (the monster names and bosses are the tables')

HERO_NAMES = ['Voruziri', 'Millia', 'Galah', 'Katerine', 'Kazel', 'Piwi', 'Ginji', 'Zod', 'Brad',
              'DireDice', 'Zena', 'Kritcat', 'Genling', 'Simon', 'Azula', 'Genji', 'Chiu', 'Wuku']
RANGED_HEROES = {1, 4, 5, 7, 9, 12, 14}
MELEE_SKILLS = ['skills/heroes/ShieldBash', 'skills/heroes/Sweep']
MAPS = 7
ELITE_IDS = [100 + m for m in range(MAPS)]


def monster_names():
    names = {}
    for mid in range(80):
        names[mid] = (make_tables.CAMPAIGN_MONSTERS[mid] if mid < len(make_tables.CAMPAIGN_MONSTERS)
                      else 'Monster%02d' % mid)
    for k, boss in enumerate(make_tables.BOSSES):
        names[80 + k] = 'Boss_' + boss
    for m in range(MAPS):
        names[100 + m] = 'Elite@' + make_tables.CAMPAIGN_MONSTERS[m]
    return names


def hero(hid, name):
    ranged = hid in RANGED_HEROES
    skill = 'skills/heroes/PiercingShot' if ranged else MELEE_SKILLS[hid % 2]
    node = {
        'extends': 'units/heroes/HeroBase',
        'name': 'Hero_' + name,
        'components': [{'type': 'Actor', '_id': hid}],
        'children': [
            {'name': 'Basic', 'extends': 'skills/RangeBasic' if ranged else 'skills/MeleeBasic'},
            {'name': 'Skill', 'extends': skill},
        ],
    }
    if ranged:
        node['children'].insert(0, {'name': 'Graphic', 'components': [
            {'type': 'SkeletonAnimation', 'skeleton': 'skeletons/units/Archer', 'animationName': 'idle'}]})
    return node


def monster(mid, name):
    ranged = mid % 5 in (2, 4)
    node = {'extends': 'units/monsters/MonsterBase', 'name': name,
            'components': [{'type': 'Actor', '_id': mid}], 'children': []}
    if ranged:
        node['children'] += [
            {'name': 'Graphic', 'components': [
                {'type': 'SkeletonAnimation', 'skeleton': 'skeletons/units/Spitter', 'animationName': 'idle'}]},
            {'name': 'Basic', 'extends': 'skills/monsters/SpitBasic'},
            {'name': 'AcidVolley', 'extends': 'skills/monsters/AcidVolley'}]
    else:
        node['children'] += [{'name': 'Basic', 'extends': 'skills/MeleeBasic'},
                             {'name': 'Bounce', 'extends': 'skills/monsters/Bounce'}]
    return node


def boss(mid, name):
    return {'extends': 'units/monsters/story/StoryBoss', 'name': name, 'components': [{'type': 'Actor', '_id': mid}]}


def story_boss_base():
    return {'extends': 'units/monsters/MonsterBase', 'name': 'StoryBoss',
            'components': [{'type': 'Actor', '_width': 1.2, '_height': 1.4},
                           {'type': 'CircleCollider2D', 'radius': 0.6}],
            'children': [{'name': 'Basic', 'extends': 'skills/MeleeBasic'},
                         {'name': 'Bounce', 'extends': 'skills/monsters/Bounce'}]}


def tutorial_boss():
    return {'extends': 'units/monsters/MonsterBase', 'name': 'BossTutorial',
            'components': [{'type': 'Actor', '_id': 301, '_width': 1.2, '_height': 1.4},
                           {'type': 'CircleCollider2D', 'radius': 0.6}],
            'children': [{'name': 'Basic', 'extends': 'skills/monsters/TutorialBasic'},
                         {'name': 'TutorialSlam', 'extends': 'skills/monsters/TutorialSlam'}]}


def ghost_base():
    return {'extends': 'units/monsters/MonsterBase', 'name': 'Ghost',
            'components': [{'type': 'Actor', '_id': 200, '_width': 0.5, '_height': 0.6}],
            'children': [{'name': 'Basic', 'extends': 'skills/MeleeBasic'}]}


def ghost(name, gid):
    return {'extends': 'units/monsters/story/Ghost', 'name': name, 'components': [{'type': 'Actor', '_id': gid}]}


def text(name, position, value, size=26, anchor=(0.5, 1)):
    return {'extends': 'demo/DemoLabel', 'name': name, 'components': [
        {'type': 'RectTransform', 'anchorMin': list(anchor), 'anchorMax': list(anchor), 'anchoredPosition': list(position),
         'sizeDelta': [420, 44]},
        {'type': 'Text', 'text': value, 'fontSize': size}]}


def button(name, position, label, method):
    return {'extends': 'demo/DemoButton', 'name': name, 'components': [
        {'type': 'RectTransform', 'anchorMin': [1, 0], 'anchorMax': [1, 0], 'anchoredPosition': list(position)},
        {'type': 'Button', 'onClick': {'calls': [{'target': '@/Battle', 'component': 'UIGamePlayTest', 'method': method}]}}],
        'children': [{'name': 'Label', 'components': [{'type': 'Text', 'text': label}]}]}


def gameplay_scene(names):
    prefabs = [names[i] for i in range(87)]
    elites = [names[100 + m] for m in range(MAPS)]
    story = 'units/monsters/story/'
    lane = 3 * 9.2 + 11  # three wave areas side by side
    return {'objects': [
        {'name': 'Main Camera', 'tag': 'MainCamera', 'position': [0, -0.7, -10],
         'components': [{'type': 'Camera', 'orthographicSize': 3.2, 'backgroundColor': '#2A3322'}]},
        {'name': 'Battlefield', 'children': [
            {'name': 'Registry', 'components': [
                {'type': 'BoxCollider2D', 'isTrigger': True, 'size': [lane, 4.2], 'offset': [9.2, -0.7]},
                {'type': 'GlobalTargetFinder', '_actorMask': 768}]},
            {'name': 'Pools', 'components': [{'type': 'PoolManager'}]},
            {'name': 'Events', 'components': [{'type': 'EventManager'}]}]},
        {'name': 'Grids', 'position': [-6, -3], 'children': [
            {'name': 'Small', 'components': [
                {'type': 'GridLayout', 'cellSize': [0.25, 0.25]},
                {'type': 'GridContainer', '_agentLayers': [0, 1, 2], '_widthCellNumber': 160,
                 '_heightCellNumber': 20, '_cellSize': 0.25}]}]},
        {'name': 'Obstacles'},
        {'name': 'GridManager', 'components': [
            {'type': 'GridManager', '_grids': ['@Grids/Small'], '_obstacleRoot': '@Obstacles'}]},
        {'name': 'Background'},
        {'name': 'Battle', 'components': [
            {'type': 'ResetStaticInGamePlay'},
            {'type': 'SetDataRavudeGamePlay'},
            {'type': 'SetDataEnemiesGamePlay'},
            {'type': 'SpawnEnemiesTest', '_UIGamePlay': '@/Battle', '_setDataEnemies': '@/Battle',
             'startPanel': '@/Canvas/StartPanel', 'TextWave': '@/Canvas/Hud/TextWave',
             '_nameResourcePrefabs': prefabs, '_nameResourceElte': elites,
             'AllGhost': [story + 'GhostBlack%d' % i for i in range(4)] + [story + 'GhostTutorial',
                                                                            story + 'GhostTutorialSkill'],
             'AllGhostWhite': [story + 'GhostWhite%d' % i for i in range(4)],
             'BossTut': story + 'BossTutorial'},
            {'type': 'RunReadyGo', 'Ready': '@/Canvas/Hud/Ready', 'Go': '@/Canvas/Hud/Go'},
            {'type': 'UIGamePlayTest', '_DataHrGP': '@/Battle', '_SpawnEnemy': '@/Battle',
             '_RunReadyGo': '@/Battle', 'pointBG': '@/Background', 'pointMid': '@/Canvas/PointMid',
             '_cam1': '@/Main Camera', '_textTime': '@/Canvas/Hud/TextTime', '_textStage': '@/Canvas/Hud/TextStage',
             'TextLevelHero': ['@/Canvas/Hud/Level0', '@/Canvas/Hud/Level1', '@/Canvas/Hud/Level2'],
             'btnSetting': '@/Canvas/Hud/BtnSetting', 'ImageAutoAttackMode': '@/Canvas/Hud/BtnAuto',
             'ImageAutoSkillMode': '@/Canvas/Hud/BtnAutoSkill'}]},
        {'name': 'Canvas', 'components': [
            {'type': 'RectTransform'},
            {'type': 'Canvas', 'scaleMode': 1, 'referenceResolution': [1280, 720], 'matchWidthOrHeight': 0.5}],
         'children': [
             {'name': 'Hud', 'components': [
                 {'type': 'RectTransform', 'anchorMin': [0, 0], 'anchorMax': [1, 1], 'sizeDelta': [0, 0]}],
              'children': [
                  text('TextStage', [-120, -14], 'Stage'),
                  text('TextWave', [120, -14], ''),
                  text('TextTime', [0, -56], '05:00', 30),
                  text('Level0', [-560, -14], '1', 22),
                  text('Level1', [-520, -14], '1', 22),
                  text('Level2', [-480, -14], '1', 22),
                  dict(text('Ready', [0, -300], 'Ready', 60, (0.5, 1)), active=False),
                  dict(text('Go', [0, -300], 'Go!', 60, (0.5, 1)), active=False),
                  button('BtnAuto', [-330, 60], 'Auto', 'OnclickAutoMode'),
                  button('BtnAutoSkill', [-120, 60], 'Auto skill', 'OnclickAutoModeSkill'),
                  {'name': 'BtnSetting', 'components': [{'type': 'RectTransform'}]}]},
             {'name': 'StartPanel', 'components': [
                 {'type': 'RectTransform', 'anchorMin': [0, 0], 'anchorMax': [1, 1], 'sizeDelta': [0, 0]},
                 {'type': 'Image', 'color': '#000000', 'raycastTarget': False}]},
             {'name': 'PointMid', 'components': [
                 {'type': 'RectTransform', 'anchorMin': [0, 0], 'anchorMax': [1, 1], 'sizeDelta': [0, 0]}]}]}]}


def result_panel(name, component, title, colour):
    return {'name': name, 'components': [
        {'type': 'RectTransform', 'anchorMin': [0, 0], 'anchorMax': [1, 1], 'sizeDelta': [0, 0]},
        {'type': 'Image', 'color': '#000000B0'},
        {'type': component}],
        'children': [{'extends': 'demo/DemoLabel', 'name': 'Title', 'components': [
            {'type': 'RectTransform', 'anchorMin': [0.5, 0.5], 'anchorMax': [0.5, 0.5], 'pivot': [0.5, 0.5],
             'anchoredPosition': [0, 0], 'sizeDelta': [800, 90]},
            {'type': 'Text', 'text': title, 'fontSize': 64, 'color': colour}]}]}


def outputs():
    names = monster_names()
    out = {}
    for hid, name in enumerate(HERO_NAMES):
        out['units/heroes/Hero_%s.json' % name] = hero(hid, name)
    story = 'units/monsters/story/'
    out[story + 'StoryBoss.json'] = story_boss_base()
    out[story + 'Ghost.json'] = ghost_base()
    for mid in range(80):
        out[story + names[mid] + '.json'] = monster(mid, names[mid])
    for mid in range(80, 87):
        out[story + names[mid] + '.json'] = boss(mid, names[mid])
    for m in range(MAPS):
        out[story + names[100 + m] + '.json'] = boss(100 + m, names[100 + m])
    for i in range(4):
        out[story + 'GhostBlack%d.json' % i] = ghost('GhostBlack%d' % i, 200)
        out[story + 'GhostWhite%d.json' % i] = ghost('GhostWhite%d' % i, 201)
    out[story + 'GhostTutorial.json'] = ghost('GhostTutorial', 300)
    out[story + 'GhostTutorialSkill.json'] = ghost('GhostTutorialSkill', 302)
    # The tutorial boss fells the team from range (the first battle's scripted defeat rests on it).
    out[story + 'BossTutorial.json'] = tutorial_boss()
    out['scenes/GamePlay.json'] = gameplay_scene(names)
    out['uigp/systemWin.json'] = result_panel('systemWin', 'SystemWinController', 'Victory', '#F0D060')
    out['uigp/systemLose.json'] = result_panel('systemLose', 'SystemLoseController', 'Defeat', '#E06050')
    return {path: json.dumps(node, indent=1, ensure_ascii=False) + '\n' for path, node in out.items()}


def main():
    check = '--check' in sys.argv[1:]
    stale = []
    for rel, text_ in sorted(outputs().items()):
        path = os.path.join(CONTENT, rel)
        old = open(path, encoding='utf-8').read() if os.path.exists(path) else None
        if old == text_:
            continue
        stale.append(rel)
        if not check:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, 'w', encoding='utf-8') as f:
                f.write(text_)
    if check and stale:
        print('out of date: ' + ', '.join(stale))
        return 1
    if not check:
        print('%d files written' % len(stale))
    return 0


if __name__ == '__main__':
    sys.exit(main())
