#!/usr/bin/env python3
"""Writes the screen templates under content/ui/ in the layout form: two spaces an indent; any value (a
short array, a component, a whole small node) that fits on one line of 110 columns stays on one line,
and in a value that does not, the plain fields (numbers, texts, short arrays) share lines up to that
width. Only the layout changes, never a value or the order of the keys.

    content/tools/layout_form.py            rewrite the files that are not in the form
    content/tools/layout_form.py --check    list them and exit 1, changing nothing
    content/tools/layout_form.py FILE...    the same, for the files named only
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.dirname(HERE)
WIDTH = 110
INDENT = 2
# Folders kept in the form. Screens join as they are rebuilt; the others stay as they are written.
FOLDERS = ['ui/kit', 'ui/campaign', 'ui/menu', 'ui/hero', 'ui/inventory', 'ui/talent', 'ui/awaken', 'ui/rewards']


def one_line(value):
    return json.dumps(value, ensure_ascii=False, separators=(', ', ': '))


def leaf(value):
    """A value that may share a line with its neighbours: a scalar or a list of scalars."""
    if isinstance(value, list):
        return all(not isinstance(v, (dict, list)) for v in value)
    return not isinstance(value, dict)


def layout(value, indent=0, column=0):
    """The text of value, whose first line starts at column of a line indented by indent."""
    flat = one_line(value)
    if column + len(flat) <= WIDTH or not isinstance(value, (dict, list)) or not value:
        return flat
    pad = ' ' * (indent + INDENT)
    if isinstance(value, dict):
        entries = [(one_line(key) + ': ', item) for key, item in value.items()]
    else:
        entries = [('', item) for item in value]
    lines = []
    packed = ''  # leaves gathered on the current line
    for head, item in entries:
        if leaf(item) and len(pad) + len(head) + len(one_line(item)) <= WIDTH:
            piece = head + one_line(item)
            if packed and len(pad) + len(packed) + 2 + len(piece) + 1 <= WIDTH:
                packed += ', ' + piece
            else:
                if packed:
                    lines.append(pad + packed)
                packed = piece
            continue
        if packed:
            lines.append(pad + packed)
            packed = ''
        lines.append(pad + head + layout(item, indent + INDENT, len(pad) + len(head)))
    if packed:
        lines.append(pad + packed)
    return ('{' if isinstance(value, dict) else '[') + '\n' + ',\n'.join(lines) + '\n' + ' ' * indent + \
        ('}' if isinstance(value, dict) else ']')


def formatted(text):
    return layout(json.loads(text)) + '\n'


def files():
    for folder in FOLDERS:
        root = os.path.join(CONTENT, folder)
        for base, _, names in os.walk(root):
            for name in sorted(names):
                if name.endswith('.json'):
                    yield os.path.join(base, name)


def main(argv):
    check = '--check' in argv
    named = [a for a in argv if a != '--check']
    stale = []
    for path in sorted(named or files()):
        with open(path, encoding='utf-8') as f:
            old = f.read()
        try:
            new = formatted(old)
        except json.JSONDecodeError as e:
            print('%s: not JSON: %s' % (os.path.relpath(path, CONTENT), e), file=sys.stderr)
            return 2
        if new == old:
            continue
        stale.append(os.path.relpath(path, CONTENT))
        if not check:
            with open(path, 'w', encoding='utf-8') as f:
                f.write(new)
    if check and stale:
        print('not in the layout form (content/tools/layout_form.py writes them): ' + ', '.join(stale))
        return 1
    if not check and stale:
        print('%d files rewritten' % len(stale))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
