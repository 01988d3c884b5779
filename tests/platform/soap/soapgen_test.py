#!/usr/bin/env python3
"""The schema generator: faulty schemas fail with a message that names the type and the element;
regenerating the committed schemas into a fresh folder gives the committed files byte for byte."""

import filecmp
import os
import subprocess
import sys
import tempfile
import unittest

GENERATOR = None
ROOT = None

HEADER = '''unit Probe
namespace probe
array ArrayOfItem @T.A of Item2 item Item
type Item2 element Item xml Item @T.A
    Codigo Integer optional
'''

CASES = [
    # (name, schema body after HEADER, register list, words the message must hold)
    ('unknown type',
     'type Pedido2 element Pedido xml Pedido @T.A\n    Codigo Integer optional\n    Origem Endereco9 optional nillable owned\n',
     'ArrayOfItem Item2 Item Pedido2 Pedido',
     ['type Pedido2', 'element Origem', 'unknown type Endereco9']),
    ('duplicate element',
     'type Pedido2 element Pedido xml Pedido @T.A tableorder\n    Codigo Integer optional\n    Codigo string optional nillable\n',
     'ArrayOfItem Item2 Item Pedido2 Pedido',
     ['type Pedido2', 'element Codigo', 'duplicate element']),
    ('duplicate element through the base',
     'type Pedido2 element Pedido xml Pedido @T.A base Item2\n    Codigo string optional nillable\n',
     'ArrayOfItem Item2 Item Pedido2 Pedido',
     ['type Pedido2', 'element Codigo', 'duplicate element']),
    ('one pair, two definitions',
     'type Item3 element Item4 xml Item @T.A\n    Codigo Integer optional\n    Nome string optional nillable\n',
     'ArrayOfItem Item2 Item Item3 Item4',
     ['type Item3', 'element Nome', '"Item" in @T.A', 'Item2']),
    ('array element without item name',
     'type Pedido2 element Pedido xml Pedido @T.A\n    Itens ArrayOfItem optional nillable owned\n',
     'ArrayOfItem Item2 Item Pedido2 Pedido',
     ['type Pedido2', 'element Itens', 'without an item name']),
    ('array element with another item name',
     'type Pedido2 element Pedido xml Pedido @T.A\n    Itens ArrayOfItem optional nillable owned items Produto\n',
     'ArrayOfItem Item2 Item Pedido2 Pedido',
     ['type Pedido2', 'element Itens', 'item name Produto', 'named Item']),
    ('element class before its type class',
     'type Pedido2 element Pedido xml Pedido @T.A\n    Itens ArrayOfItem optional nillable owned items Item\n',
     'ArrayOfItem Item2 Item Pedido Pedido2',
     ['Pedido', 'before its type class Pedido2']),
    ('item names before their type class',
     'type Pedido2 element Pedido xml Pedido @T.A\n    Itens ArrayOfItem optional nillable owned items Item\n',
     'ArrayOfItem Item2 Item Pedido2.items Pedido2 Pedido',
     ['type Pedido2', 'element Itens', 'item names before their type class']),
    ('element class before the item names',
     'type Pedido2 element Pedido xml Pedido @T.A\n    Itens ArrayOfItem optional nillable owned items Item\n',
     'ArrayOfItem Item2 Item Pedido2 Pedido Pedido2.items',
     ['Pedido', 'before the item names of Pedido2', 'element Itens']),
    ('elements out of name order',
     'type Pedido2 element Pedido xml Pedido @T.A\n    Nome string optional nillable\n    Codigo Integer optional\n',
     'ArrayOfItem Item2 Item Pedido2 Pedido',
     ['type Pedido2', 'element Codigo', 'out of name order']),
    ('owned left out',
     'type Pedido2 element Pedido xml Pedido @T.A\n    Origem Item2 optional nillable\n',
     'ArrayOfItem Item2 Item Pedido2 Pedido',
     ['type Pedido2', 'element Origem', 'owned']),
    ('array item type that disagrees with its record',
     'array ArrayOfPedido @T.B of Pedido2 item Pedido\ntype Pedido2 element Pedido xml Pedido @T.A\n    Codigo Integer optional\n',
     'ArrayOfItem ArrayOfPedido Item2 Item Pedido2 Pedido',
     ['array ArrayOfPedido', 'Pedido2', '@T.A']),
    ('a port parameter of an unknown type',
     'type Retorno2 element Retorno xml Retorno @T.A\n    Status Boolean optional\n'
     'port IPorto guid {1} @default\n    Fechar -> Retorno2 protocolo:Protocolo9\n',
     'ArrayOfItem Item2 Item Retorno2 Retorno',
     ['port IPorto', 'operation Fechar', 'parameter protocolo', 'unknown type Protocolo9']),
    ('a shape whose payload is unknown',
     'shape RetornoOf\n    Objeto * optional\ntype Retorno2 element Retorno xml Retorno @T.A shape RetornoOf payload Nada2\n',
     'ArrayOfItem Item2 Item Retorno2 Retorno',
     ['type Retorno2', 'element Objeto', 'unknown type Nada2']),
    ('an array item type left undefined in a complete schema',
     'array ArrayOfNota @T.A of Nota2 item Nota\ncomplete\n',
     'ArrayOfItem ArrayOfNota Item2 Item',
     ['array ArrayOfNota', 'item type Nota2 is not defined']),
]


def run(schema_text, outdir):
    path = os.path.join(outdir, 'Probe.schema')
    with open(path, 'w', encoding='utf-8') as f:
        f.write(schema_text)
    return subprocess.run([sys.executable, GENERATOR, path, os.path.join(outdir, 'out')],
                          capture_output=True, text=True)


class Faults(unittest.TestCase):
    def test_sound_schema_generates(self):
        with tempfile.TemporaryDirectory() as d:
            r = run(HEADER + 'register\n    ArrayOfItem Item2 Item\n', d)
            self.assertEqual(r.returncode, 0, r.stderr)
            self.assertTrue(os.path.exists(os.path.join(d, 'out', 'ProbeTypes.h')))

    def test_each_fault_fails_naming_type_and_element(self):
        for name, body, register, words in CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as d:
                r = run(HEADER + body + 'register\n    ' + register + '\n', d)
                self.assertNotEqual(r.returncode, 0, name)
                for w in words:
                    self.assertIn(w, r.stderr, name)
                self.assertFalse(os.path.exists(os.path.join(d, 'out')), name)


SCHEMAS = [
    ('src/soap/cargo/WSCargas.schema', 'src/soap/cargo/generated'),
    ('tests/platform/soap/fixture/Fixture.schema', 'tests/platform/soap/fixture/generated'),
]


class Regenerates(unittest.TestCase):
    def test_committed_files_are_what_the_schema_gives(self):
        for schema, committed in SCHEMAS:
            with self.subTest(schema), tempfile.TemporaryDirectory() as d:
                out = os.path.join(d, 'generated')
                include = committed.split('/', 1)[1] + '/'
                r = subprocess.run([sys.executable, GENERATOR, os.path.join(ROOT, schema), out, '--include', include],
                                   capture_output=True, text=True)
                self.assertEqual(r.returncode, 0, r.stderr)
                fresh = sorted(os.listdir(out))
                self.assertEqual(fresh, sorted(os.listdir(os.path.join(ROOT, committed))))
                for name in fresh:
                    self.assertTrue(filecmp.cmp(os.path.join(out, name), os.path.join(ROOT, committed, name),
                                                shallow=False), '%s/%s differs' % (committed, name))
                    with open(os.path.join(out, name), encoding='utf-8') as f:
                        self.assertTrue(f.readline().startswith('// generated by tools/soapgen/soapgen.py from %s; do not edit'
                                                                % schema))


if __name__ == '__main__':
    GENERATOR = sys.argv[1]
    regenerates = '--regenerates' in sys.argv
    if regenerates:
        ROOT = sys.argv[sys.argv.index('--regenerates') + 1]
    suite = unittest.TestLoader().loadTestsFromTestCase(Regenerates if regenerates else Faults)
    sys.exit(0 if unittest.TextTestRunner(verbosity=2).run(suite).wasSuccessful() else 1)
