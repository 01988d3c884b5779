#!/usr/bin/env python3
"""Holds every include of src/, include/, host/ and tests/ (and, given a links file, every library's
links) against the layers table: an arrow that points up or sideways fails, naming the file, the line
and the arrow. Every include form counts: '#include "folder/..."', '#include <folder/...>' and one
relative to the file ('#include "../folder/..."'), which is resolved against the file's folder.

    check_layers.py ROOT [--table FILE] [--links FILE]

The links file has a line per library: its name, its folder under ROOT and the libraries it links,
separated by spaces."""

import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)')
SOURCES = ('.h', '.hpp', '.cpp', '.cc')
SCANNED = ('src', 'include', 'host', 'tests')
TEST_SUPPORT = ('tests/support', 'host', 'kovrafin')


class Table:
    def __init__(self, path):
        self.uses = {}        # layer -> set of layers or headers it may use
        self.test_uses = {}   # test folder -> what it may use besides its layer's
        rows = []
        with open(path, encoding='utf-8') as f:
            for line in f:
                words = line.split('#', 1)[0].split()
                if words and line[0].isspace() and rows:
                    rows[-1] += words  # a line that starts with a blank goes on the one before
                elif words:
                    rows.append(words)
        platform = [r[0] for r in rows if r[0].startswith('platform/')]
        for layer, *names in rows:
            expanded = set()
            for name in names:
                expanded.update(platform if name == 'platform/*' else [name])
            (self.test_uses if layer.startswith('tests/') else self.uses)[layer] = expanded
        self.layers = set(self.uses)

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
        return '/'.join(parts[1:3]) if parts[1] in ('platform', 'soap') and len(parts) > 3 else parts[1]
    if parts[0] == 'include' and len(parts) > 2:
        return parts[1]
    if parts[0] == 'host':
        return 'host'
    if parts[0] == 'tests' and len(parts) > 2:
        if parts[1] in ('platform', 'soap') and len(parts) > 3:
            return 'tests/' + '/'.join(parts[1:3])
        return 'tests/' + parts[1]
    return None


def layer_of_include(name, table):
    """The layer an include names, or None for a header beside the file (no folder, or a folder of its own)."""
    parts = name.split('/')
    if len(parts) < 2:
        return None
    if parts[0] in ('platform', 'soap') and len(parts) > 2:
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
    spelled = '/'.join(parts[1:]) if parts[0] in ('src', 'include', 'tests') else target
    return layer_of_path(target), spelled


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
                        if name.startswith(('./', '../')):
                            target, spelled = resolve_relative(rel, name)
                        else:
                            target, spelled = layer_of_include(name, table), name
                        if target is None or target in (layer, own) or target in allowed or spelled in allowed:
                            continue
                        shown = f'"{name}"' if m.group(1) else f'<{name}>'
                        faults.append(f'{rel}:{number}: {layer} -> {target} ({shown})')
    return faults


def link_faults(links, table):
    faults = []
    rows = []
    with open(links, encoding='utf-8') as f:
        for line in f:
            if line.split():
                name, folder, *linked = line.split()
                rows.append((name, layer_of_path(folder.rstrip('/') + '/x'), linked))
    layer_of_target = {name: layer for name, layer, _ in rows}
    for name, layer, linked in rows:
        allowed = table.allowed(layer)
        if allowed is None:
            faults.append(f'{name}: library of no layer "{layer}"; add its line to the table')
            continue
        for lib in linked:
            target = layer_of_target.get(lib)
            if target is not None and target != layer and target not in allowed:
                faults.append(f'{name} links {lib}: {layer} -> {target}')
    return faults


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('root')
    parser.add_argument('--table', default=os.path.join(os.path.dirname(os.path.abspath(__file__)), 'layers.txt'))
    parser.add_argument('--links')
    args = parser.parse_args(argv)
    table = Table(args.table)
    faults = include_faults(args.root, table)
    if args.links:
        faults += link_faults(args.links, table)
    for fault in faults:
        print(fault)
    if faults:
        noun = 'arrow' if len(faults) == 1 else 'arrows'
        print(f'{len(faults)} {noun} the layers table does not allow ({args.table})')
        return 1
    print('every include and link points down')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
