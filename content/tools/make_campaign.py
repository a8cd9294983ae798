#!/usr/bin/env python3
"""Writes the campaign battle's story monsters under content/ from the names the tables use:

  units/monsters/story/<nameEnemy>.json   monsters 0 to 86 (80 to 86 the map bosses), the elites (the
                                          maps' and the tower floors': the first 26 monsters' elite
                                          forms), the black and white ghosts, the tutorial ghosts and boss

Every one extends a shared base (units/monsters/MonsterBase, units/monsters/story/StoryBoss,
units/monsters/story/StoryElite, units/monsters/story/Ghost). The heroes (units/heroes/), the story boss
and elite bases, the battle scene
(scenes/GamePlay.json) and the win and defeat screens began here too, but each has grown its own
kit, camera or board since and is written by hand now; this script no longer touches them.
Run it after changing a name or a list here; --check only reports whether the files on disk are what
it would write (scripts/check-content runs it).
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
import make_tables  # noqa: E402  (the monster names and bosses are the tables')

MAPS = 7
ELITES = 26  # one a tower floor; the first MAPS are the maps' too


def monster_names():
    names = {}
    for mid in range(80):
        names[mid] = (make_tables.CAMPAIGN_MONSTERS[mid] if mid < len(make_tables.CAMPAIGN_MONSTERS)
                      else 'Monster%02d' % mid)
    for k, boss in enumerate(make_tables.BOSSES):
        names[80 + k] = 'Boss_' + boss
    for m in range(ELITES):
        names[100 + m] = 'Elite@' + make_tables.CAMPAIGN_MONSTERS[m]
    return names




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


def boss(mid, name, base='StoryBoss'):
    return {'extends': 'units/monsters/story/' + base, 'name': name, 'components': [{'type': 'Actor', '_id': mid}]}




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










def outputs():
    names = monster_names()
    out = {}
    story = 'units/monsters/story/'
    out[story + 'Ghost.json'] = ghost_base()
    for mid in range(80):
        out[story + names[mid] + '.json'] = monster(mid, names[mid])
    for mid in range(80, 87):
        out[story + names[mid] + '.json'] = boss(mid, names[mid])
    for m in range(ELITES):
        out[story + names[100 + m] + '.json'] = boss(100 + m, names[100 + m], 'StoryElite')
    for i in range(4):
        out[story + 'GhostBlack%d.json' % i] = ghost('GhostBlack%d' % i, 200)
        out[story + 'GhostWhite%d.json' % i] = ghost('GhostWhite%d' % i, 201)
    out[story + 'GhostTutorial.json'] = ghost('GhostTutorial', 300)
    out[story + 'GhostTutorialSkill.json'] = ghost('GhostTutorialSkill', 302)
    # The tutorial boss fells the team from range (the first battle's scripted defeat rests on it).
    out[story + 'BossTutorial.json'] = tutorial_boss()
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
