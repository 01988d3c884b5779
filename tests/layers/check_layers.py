#!/usr/bin/env python3
"""Holds every include of src/, include/, host/, tests/, bench/, fuzz/ and examples/ (and, given a links
file, every library's links) against the layers table: an arrow that points up or sideways fails, naming
the file, the line and the arrow. Every include form counts: '#include "folder/..."', '#include
<folder/...>' and one relative to the file ('#include "../folder/..."'), which is resolved against the
file's folder. A test folder's fixture is included by its folder ("tests/payables/ListaFixture.h"): one
spelled as a layer's header ("payables/ListaFixture.h") fails. The table lists its layers lower first:
a line that names a layer below it fails. Given the page (ARCHITECTURE.md), its layers table must name
every layer of the table and, for each, what the table lets it use.

    check_layers.py ROOT [--table FILE] [--links FILE] [--page FILE]

The table is ROOT/cmake/layers.txt unless given. The links file has a line per library: its name, its
folder under ROOT and the libraries it links, separated by spaces."""

import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)')
SOURCES = ('.h', '.hpp', '.cpp', '.cc')
SCANNED = ('src', 'include', 'host', 'tests', 'bench', 'fuzz', 'examples')
# Folders whose files are one layer each, however deep.
WHOLE = ('host', 'bench', 'fuzz', 'examples')
TEST_SUPPORT = ('tests/support', 'host', 'kovrafin')
# Layers of two words: "platform/db", "soap/cargo".
TWO_WORDS = ('platform', 'soap')


class Table:
    def __init__(self, path):
        self.path = path
        self.uses = {}        # layer -> set of layers or headers it may use
        self.test_uses = {}   # test folder -> what it may use besides its layer's
        self.order = []       # (line number, layer, names as written), in the table's order
        rows = []
        with open(path, encoding='utf-8') as f:
            for number, line in enumerate(f, 1):
                words = line.split('#', 1)[0].split()
                if words and line[0].isspace() and rows:
                    rows[-1][1].extend(words)  # a line that starts with a blank goes on the one before
                elif words:
                    rows.append((number, words))
        self.platform = [r[0] for _, r in rows if r[0].startswith('platform/')]
        for number, (layer, *names) in rows:
            (self.test_uses if layer.startswith('tests/') else self.uses)[layer] = self.expand(names)
            self.order.append((number, layer, names))
        self.layers = set(self.uses)

    def expand(self, names):
        expanded = set()
        for name in names:
            expanded.update(self.platform if name == 'platform/*' else [name])
        return expanded

    def allowed(self, layer):
        """What files of layer may include besides their own layer's headers."""
        if layer.startswith('tests/'):
            tested = layer[len('tests/'):]
            if tested not in self.uses and layer not in self.test_uses:
                return None
            allowed = set(self.test_uses.get(layer, ()))
            if tested in self.uses:
                allowed |= {tested} | self.uses[tested] | set(TEST_SUPPORT)
            return allowed
        return self.uses.get(layer)


def layer_of_path(rel):
    """The layer a file under the root belongs to, or None for files no layer holds."""
    parts = rel.split('/')
    if parts[0] == 'src' and len(parts) > 2:
        return '/'.join(parts[1:3]) if parts[1] in TWO_WORDS and len(parts) > 3 else parts[1]
    if parts[0] == 'include' and len(parts) > 2:
        return parts[1]
    if parts[0] in WHOLE and len(parts) > 1:
        return parts[0]
    if parts[0] == 'tests' and len(parts) > 2:
        return test_folder(parts)
    return None


def test_folder(parts):
    """The test folder of a path's words that start with "tests": "tests/payables", "tests/platform/db"."""
    if parts[1] in TWO_WORDS and len(parts) > 3:
        return 'tests/' + '/'.join(parts[1:3])
    return 'tests/' + parts[1]


def layer_of_include(name, table):
    """The layer an include names, or None for a header beside the file (no folder, or a folder of its own)."""
    parts = name.split('/')
    if len(parts) < 2:
        return None
    if parts[0] == 'tests' and len(parts) > 2:
        return test_folder(parts)
    if parts[0] in TWO_WORDS and len(parts) > 2:
        return '/'.join(parts[:2])
    if parts[0] in ('host', 'forms'):
        return 'host'
    if parts[0] == 'support':
        return 'tests/support'
    if parts[0] in table.layers:
        return parts[0]
    return None


def resolve_relative(rel_file, name):
    """What a relative include ("./x.h", "../folder/x.h") of the file rel_file reaches: the layer and the
    header's name as the include path spells it ("remittance/HostForms.h"), or (None, name) for a file of
    no layer or outside the root."""
    target = os.path.normpath(os.path.join(os.path.dirname(rel_file), name)).replace(os.sep, '/')
    if target.startswith('../'):
        return None, name
    parts = target.split('/')
    spelled = '/'.join(parts[1:]) if parts[0] in ('src', 'include') else target
    return layer_of_path(target), spelled


def fixture_spelled_as_layer(root, name):
    """The test folder whose fixture an include names as if it were a layer's header ("payables/X.h" for
    tests/payables/X.h, which the tests' include path finds), or None. The test support keeps its own
    prefix ("support/...")."""
    if name.startswith(('tests/', 'support/', './', '../')) or '/' not in name:
        return None
    if not os.path.isfile(os.path.join(root, 'tests', name)):
        return None
    return test_folder(['tests'] + name.split('/'))


def include_faults(root, table):
    faults = []
    for top in SCANNED:
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs.sort()
            for file in sorted(files):
                if not file.endswith(SOURCES):
                    continue
                path = os.path.join(folder, file)
                rel = os.path.relpath(path, root).replace(os.sep, '/')
                layer = layer_of_path(rel)
                if layer is None:
                    continue
                allowed = table.allowed(layer)
                if allowed is None:
                    faults.append(f'{rel}: folder of no layer "{layer}"; add its line to the table')
                    continue
                own = layer[len('tests/'):] if layer.startswith('tests/') else layer
                with open(path, encoding='utf-8', errors='replace') as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        name = m.group(1) or m.group(2)
                        shown = f'"{name}"' if m.group(1) else f'<{name}>'
                        fixture = fixture_spelled_as_layer(root, name)
                        if fixture is not None:
                            faults.append(f'{rel}:{number}: {shown} is a fixture of {fixture}, not a header of a '
                                          f'layer: include it as "tests/{name}"')
                            continue
                        if name.startswith(('./', '../')):
                            target, spelled = resolve_relative(rel, name)
                        else:
                            target, spelled = layer_of_include(name, table), name
                        if target is None or target in (layer, own) or target in allowed or spelled in allowed:
                            continue
                        faults.append(f'{rel}:{number}: {layer} -> {target} ({shown})')
    return faults


def link_faults(links, table):
    faults = []
    rows = []
    with open(links, encoding='utf-8') as f:
        for line in f:
            if line.split():
                name, folder, *linked = line.split()
                rows.append((name, folder.rstrip('/'), layer_of_path(folder.rstrip('/') + '/x'), linked))
    layer_of_target = {name: layer for name, _, layer, _ in rows}
    for name, _, layer, linked in rows:
        allowed = table.allowed(layer)
        if allowed is None:
            faults.append(f'{name}: library of no layer "{layer}"; add its line to the table')
            continue
        for lib in linked:
            target = layer_of_target.get(lib)
            if target is not None and target != layer and target not in allowed:
                faults.append(f'{name} links {lib}: {layer} -> {target}')
    # The library a host loads links every library the folders of src/ make (KOVRAFIN_LIBS).
    for shared in (r for r in rows if r[0] == 'kovrafin'):
        for name, folder, _, _ in rows:
            if folder.startswith('src/') and name != 'kovrafin' and name not in shared[3]:
                faults.append(f'kovrafin does not link {name} ({folder}): KOVRAFIN_LIBS names every library of src/')
    return faults


def order_faults(table):
    """A layer's line names only layers above it (a header counts as its layer): the folders are added
    to the build in the table's order."""
    faults = []
    above = set()
    name = os.path.basename(table.path)
    for number, layer, names in table.order:
        if layer.startswith('tests/'):
            continue
        for used in sorted(table.expand(names)):
            used_layer = used if used in table.layers else layer_of_include(used, table)
            if used_layer is not None and used_layer not in above:
                faults.append(f'{name}:{number}: {layer} uses {used}, which is not above it')
        above.add(layer)
    return faults


BACKTICKED = re.compile(r'`([^`]+)`')


def page_faults(page, table):
    """The page's layers table (the first table under its "## Layers" heading) names every layer of the
    table, each once, and for each exactly what the table lets it use; in the second column a name in
    backticks that has a "/" or is a layer is a use, "platform/*" every platform layer."""
    faults = []
    shown_name = os.path.basename(page)
    seen = {}
    with open(page, encoding='utf-8') as f:
        lines = f.read().splitlines()
    section = False
    in_table = False
    for number, line in enumerate(lines, 1):
        if line.startswith('## '):
            if section:
                break
            section = line.strip() == '## Layers'
            continue
        if not section:
            continue
        if not line.startswith('|'):
            if in_table:
                break
            continue
        cells = [c.strip() for c in line.strip().strip('|').split('|')]
        if not in_table:
            in_table = True  # the heading row
            continue
        if len(cells) < 2 or set(cells[0]) <= set('-: '):
            continue
        layers = BACKTICKED.findall(cells[0])
        uses = {n for n in BACKTICKED.findall(cells[1]) if '/' in n or n in table.layers}
        for layer in layers:
            if layer not in table.layers:
                faults.append(f'{shown_name}:{number}: "{layer}" is no layer of {os.path.basename(table.path)}')
                continue
            if layer in seen:
                faults.append(f'{shown_name}:{number}: {layer} is on the page\'s layers table twice')
            seen[layer] = number
            said = table.expand(sorted(uses)) - {layer}  # a row of several layers may name one of them
            wanted = table.uses[layer]
            for extra in sorted(said - wanted):
                faults.append(f'{shown_name}:{number}: {layer} may use {extra}, says the page; the table does not')
            for missing in sorted(wanted - said):
                faults.append(f'{shown_name}:{number}: {layer} may use {missing}, says the table; the page does not')
    for number, layer, _ in table.order:
        if not layer.startswith('tests/') and layer not in seen:
            faults.append(f'{shown_name}: layer {layer} ({os.path.basename(table.path)}:{number}) is not on '
                          f'the page\'s layers table')
    return faults


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('root')
    parser.add_argument('--table')
    parser.add_argument('--links')
    parser.add_argument('--page')
    args = parser.parse_args(argv)
    if args.table is None:
        args.table = os.path.join(args.root, 'cmake', 'layers.txt')
    table = Table(args.table)
    faults = order_faults(table)
    faults += include_faults(args.root, table)
    if args.links:
        faults += link_faults(args.links, table)
    if args.page:
        faults += page_faults(args.page, table)
    for fault in faults:
        print(fault)
    if faults:
        noun = 'fault' if len(faults) == 1 else 'faults'
        print(f'{len(faults)} {noun} against the layers table ({args.table})')
        return 1
    print('every include and link points down' + (', and the page says so' if args.page else ''))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
