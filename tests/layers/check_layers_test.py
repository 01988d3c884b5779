#!/usr/bin/env python3
"""The layers check on small trees: each arrow up or sideways is named with its file and line, and
what the table allows passes; a table line naming a layer below it, and a page whose layers table
differs from the table, are named too."""

import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'check_layers.py')

TABLE = '''# layer  may use
platform/rtl
platform/db     platform/rtl
platform/ui     platform/rtl platform/db
foundation      platform/*
modality        platform/* foundation
remittance      platform/* foundation
returns         platform/* foundation
payables        platform/* foundation
kovrafin        platform/* remittance/HostForms.h
host            kovrafin
                platform/*
bench           platform/* remittance host
fuzz            platform/* returns
examples        kovrafin
bridge          platform/* foundation remittance returns payables kovrafin
tests/modality  returns tests/payables
'''

# The fixtures of two test folders, present in the tree of every case.
FIXTURES = {'tests/payables/ListaFixture.h': '#pragma once\n#include "payables/Lista.h"\n',
            'tests/modality/EditorFixture.h': '#pragma once\n#include "modality/Editor.h"\n'}

CASES = [
    # (name, {file: text}, links file or None, the lines the check must print; none: it passes)
    ('a platform layer including a subsystem',
     {'src/platform/db/Query.cpp': '#include "platform/db/Query.h"\n#include "foundation/Rotinas.h"\n'},
     None, ['src/platform/db/Query.cpp:2: platform/db -> foundation ("foundation/Rotinas.h")']),
    ('a platform layer including one above it',
     {'src/platform/db/Field.h': '#pragma once\n\n#include "platform/ui/Form.h"\n'},
     None, ['src/platform/db/Field.h:3: platform/db -> platform/ui ("platform/ui/Form.h")']),
    ('a subsystem including a sideways one',
     {'src/returns/Leitor.cpp': '#include "platform/rtl/Format.h"\n#include "remittance/HostForms.h"\n'},
     None, ['src/returns/Leitor.cpp:2: returns -> remittance ("remittance/HostForms.h")']),
    ('a subsystem including the public header',
     {'src/returns/Leitor.h': '#include "kovrafin/kovrafin.h"\n'},
     None, ['src/returns/Leitor.h:1: returns -> kovrafin ("kovrafin/kovrafin.h")']),
    ('the public header including a header it is not given',
     {'include/kovrafin/kovrafin.h': '#include "remittance/HostForms.h"\n#include "remittance/Motor.h"\n'},
     None, ['include/kovrafin/kovrafin.h:2: kovrafin -> remittance ("remittance/Motor.h")']),
    ('the host including a subsystem',
     {'host/forms/Tela.cpp': '#include "forms/Tela.h"\n#include "kovrafin/kovrafin.h"\n#include "returns/Leitor.h"\n'},
     None, ['host/forms/Tela.cpp:3: host -> returns ("returns/Leitor.h")']),
    ('a test including a subsystem its line does not add',
     {'tests/foundation/RotinasTest.cpp': '#include "foundation/Rotinas.h"\n#include "support/UiTesting.h"\n'
                                           '#include "host/HostDatabase.h"\n#include "returns/Leitor.h"\n'},
     None, ['tests/foundation/RotinasTest.cpp:4: tests/foundation -> returns ("returns/Leitor.h")']),
    ('a folder of no layer',
     {'src/novo/Novo.cpp': '#include "platform/rtl/Format.h"\n',
      'tests/novo/NovoTest.cpp': '#include "platform/rtl/Format.h"\n'},
     None, ['src/novo/Novo.cpp: folder of no layer "novo"; add its line to the table',
            'tests/novo/NovoTest.cpp: folder of no layer "tests/novo"; add its line to the table']),
    ('an include in angle brackets',
     {'src/platform/db/Query.cpp': '#include <QString>\n#include <foundation/Rotinas.h>\n'},
     None, ['src/platform/db/Query.cpp:2: platform/db -> foundation (<foundation/Rotinas.h>)']),
    ('a relative include reaching a sideways subsystem',
     {'src/returns/Leitor.cpp': '#include "./Leitor.h"\n#include "../remittance/Motor.h"\n'},
     None, ['src/returns/Leitor.cpp:2: returns -> remittance ("../remittance/Motor.h")']),
    ('a relative include from a test reaching a subsystem its line does not add',
     {'tests/foundation/RotinasTest.cpp': '#include "../../src/foundation/Rotinas.h"\n'
                                           '#include "../../src/returns/Leitor.h"\n'},
     None, ['tests/foundation/RotinasTest.cpp:2: tests/foundation -> returns ("../../src/returns/Leitor.h")']),
    ('a relative include of the public header from a subsystem',
     {'src/returns/sub/Leitor.h': '#include "../../../include/kovrafin/kovrafin.h"\n'},
     None, ['src/returns/sub/Leitor.h:1: returns -> kovrafin ("../../../include/kovrafin/kovrafin.h")']),
    ('a test including another test folder\'s fixture as a header of that folder\'s layer',
     {'tests/modality/AbaTest.cpp': '#include "tests/modality/EditorFixture.h"\n#include "payables/ListaFixture.h"\n'},
     None, ['tests/modality/AbaTest.cpp:2: "payables/ListaFixture.h" is a fixture of tests/payables, not a header '
            'of a layer: include it as "tests/payables/ListaFixture.h"']),
    ('a test including its own fixture as a header of its layer',
     {'tests/payables/ListaTest.cpp': '#include <payables/ListaFixture.h>\n'},
     None, ['tests/payables/ListaTest.cpp:1: <payables/ListaFixture.h> is a fixture of tests/payables, not a header '
            'of a layer: include it as "tests/payables/ListaFixture.h"']),
    ('a test including the fixture of a test folder its line does not add',
     {'tests/payables/ListaTest.cpp': '#include "tests/payables/ListaFixture.h"\n'
                                      '#include "tests/modality/EditorFixture.h"\n#include "../modality/EditorFixture.h"\n'},
     None, ['tests/payables/ListaTest.cpp:2: tests/payables -> tests/modality ("tests/modality/EditorFixture.h")',
            'tests/payables/ListaTest.cpp:3: tests/payables -> tests/modality ("../modality/EditorFixture.h")']),
    ('a benchmark including a layer it does not measure and a test fixture',
     {'bench/RemessaBench.cpp': '#include "remittance/Motor.h"\n#include "host/HostDatabase.h"\n'
                                '#include "returns/Leitor.h"\n#include "tests/payables/ListaFixture.h"\n',
      'bench/sub/Bruto.h': '#include "platform/db/Query.h"\n#include "foundation/Rotinas.h"\n'},
     None, ['bench/RemessaBench.cpp:3: bench -> returns ("returns/Leitor.h")',
            'bench/RemessaBench.cpp:4: bench -> tests/payables ("tests/payables/ListaFixture.h")',
            'bench/sub/Bruto.h:2: bench -> foundation ("foundation/Rotinas.h")']),
    ('a fuzz target including a subsystem it does not feed',
     {'fuzz/RetornoFuzz.cpp': '#include "returns/Leitor.h"\n#include "remittance/Motor.h"\n'},
     None, ['fuzz/RetornoFuzz.cpp:2: fuzz -> remittance ("remittance/Motor.h")']),
    ('an example including a header the installed library does not give it',
     {'examples/host/main.cpp': '#include <kovrafin/kovrafin.h>\n#include <platform/db/Query.h>\n'},
     None, ['examples/host/main.cpp:2: examples -> platform/db (<platform/db/Query.h>)']),
    ('a library linking one above it',
     {}, 'kf_db src/platform/db kf_rtl Qt6::Sql kf_ui\nkf_ui src/platform/ui kf_db kf_rtl\nkf_rtl src/platform/rtl\n',
     ['kf_db links kf_ui: platform/db -> platform/ui']),
    ('the library a host loads missing a folder\'s library',
     {}, 'kovrafin src/bridge kf_returns kf_rtl\nkf_returns src/returns kf_db kf_rtl\nkf_db src/platform/db kf_rtl\n'
         'kf_rtl src/platform/rtl\nkf_hostdb host kf_db\n',
     ['kovrafin does not link kf_db (src/platform/db): KOVRAFIN_LIBS names every library of src/']),
    ('what the table allows',
     {'src/platform/ui/Form.cpp': '#include "platform/ui/Form.h"\n#include "platform/db/Query.h"\n#include "Local.h"\n',
      'src/remittance/Motor.cpp': '#include "foundation/Rotinas.h"\n#include "platform/ui/Form.h"\n'
                                  '#include "generated/Tabela.h"\n#include <QString>\n',
      'include/kovrafin/kovrafin.h': '#include "platform/db/Query.h"\n#include "remittance/HostForms.h"\n'
                                     '#include "../../src/remittance/HostForms.h"\n#include <platform/rtl/Format.h>\n',
      'host/main.cpp': '#include "kovrafin/kovrafin.h"\n#include "forms/Tela.h"\n#include "platform/ui/Form.h"\n',
      'tests/modality/LeitorTest.cpp': '#include "modality/Leitor.h"\n#include "returns/Leitor.h"\n'
                                       '#include "foundation/Rotinas.h"\n#include "support/UiTesting.h"\n',
      'tests/platform/db/QueryTest.cpp': '#include "platform/db/Query.h"\n#include "platform/rtl/Format.h"\n'
                                         '#include "../../../src/platform/db/Field.h"\n#include "./Local.h"\n',
      'tests/modality/AbaTest.cpp': '#include "tests/modality/EditorFixture.h"\n#include "tests/payables/ListaFixture.h"\n'
                                    '#include "../payables/ListaFixture.h"\n#include "EditorFixture.h"\n',
      'bench/RemessaBench.cpp': '#include "remittance/Motor.h"\n#include "host/HostDatabase.h"\n'
                                '#include "forms/Tela.h"\n#include "platform/db/Query.h"\n#include "RemessaBench.h"\n',
      'fuzz/RetornoFuzz.cpp': '#include "returns/Leitor.h"\n#include "platform/rtl/Format.h"\n',
      'examples/host/main.cpp': '#include <kovrafin/kovrafin.h>\n#include <kovrafin/platform/db/Query.h>\n'},
     'kf_remittance src/remittance kf_foundation kf_ui Qt6::Core\nkf_foundation src/foundation kf_ui\n'
     'kf_ui src/platform/ui\nkf_hostforms host kf_ui\n',
     []),
]


# The page's layers table, right for TABLE: layers grouped on a row, "platform/*", a header, and words in
# backticks that are no layer ("Currency") count as they should.
PAGE_ROWS = [
    '| `platform/rtl` | Qt Core only: `Currency` |',
    '| `platform/db`, `platform/ui` | `platform/rtl`, and for the forms `platform/db` |',
    '| `foundation` | every `platform/*` |',
    '| `modality`, `remittance`, `returns`, `payables` | `platform/*`, `foundation` |',
    '| `kovrafin` (the public header) | `platform/*`, `remittance/HostForms.h` |',
    '| `host` | `kovrafin`, `platform/*` |',
    '| `bench` | `platform/*`, `remittance`, `host` |',
    '| `fuzz` | `platform/*`, `returns` |',
    '| `examples` | `kovrafin` |',
    '| `bridge` | everything: `platform/*`, `foundation`, `remittance`, `returns`, `payables`, `kovrafin` |',
]


def page(rows):
    return ('# Architecture\n\n## Layers\n\nText.\n\n| layer | may use |\n|---|---|\n' + '\n'.join(rows)
            + '\n\nA table further on is not read:\n\n| a | b |\n|---|---|\n| `novo` | `returns` |\n\n## Next\n')


PAGE_CASES = [
    # (name, the page's rows, the lines the check must print; none: it passes)
    ('the page right', PAGE_ROWS, []),
    ('a layer missing from the page and one the table does not have',
     [r for r in PAGE_ROWS if '`fuzz`' not in r] + ['| `novo` | `platform/*` |'],
     ['ARCHITECTURE.md:18: "novo" is no layer of layers.txt',
      'ARCHITECTURE.md: layer fuzz (layers.txt:14) is not on the page\'s layers table']),
    ('a use the table does not give and one it gives missing',
     [r.replace('`remittance`, `host`', '`remittance`, `returns`') for r in PAGE_ROWS],
     ['ARCHITECTURE.md:15: bench may use returns, says the page; the table does not',
      'ARCHITECTURE.md:15: bench may use host, says the table; the page does not']),
    ('a layer on two rows',
     PAGE_ROWS + ['| `fuzz` | `platform/*`, `returns` |'],
     ['ARCHITECTURE.md:19: fuzz is on the page\'s layers table twice']),
]


def run_check(root, files, table=TABLE, links=None, page_text=None):
    for rel, text in {**FIXTURES, **files}.items():
        os.makedirs(os.path.dirname(os.path.join(root, rel)), exist_ok=True)
        with open(os.path.join(root, rel), 'w', encoding='utf-8') as f:
            f.write(text)
    table_path = os.path.join(root, 'layers.txt')
    with open(table_path, 'w', encoding='utf-8') as f:
        f.write(table)
    argv = [sys.executable, CHECK, root, '--table', table_path]
    if links is not None:
        with open(os.path.join(root, 'links.txt'), 'w', encoding='utf-8') as f:
            f.write(links)
        argv += ['--links', os.path.join(root, 'links.txt')]
    if page_text is not None:
        with open(os.path.join(root, 'ARCHITECTURE.md'), 'w', encoding='utf-8') as f:
            f.write(page_text)
        argv += ['--page', os.path.join(root, 'ARCHITECTURE.md')]
    return subprocess.run(argv, capture_output=True, text=True)


class Check(unittest.TestCase):
    def assertPrints(self, run, expected, passed='every include and link points down'):
        printed = run.stdout.splitlines()
        if expected:
            self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
            self.assertEqual(printed[:-1], expected)
        else:
            self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
            self.assertEqual(printed, [passed])

    def test_cases(self):
        for name, files, links, expected in CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                self.assertPrints(run_check(root, files, links=links), expected)

    def test_a_line_names_only_layers_above_it(self):
        table = TABLE.replace('platform/db     platform/rtl\n', 'platform/db     platform/rtl foundation\n')
        table = table.replace('kovrafin        platform/* remittance/HostForms.h\n',
                              'kovrafin        platform/* remittance/HostForms.h host/Forms.h\n')
        with tempfile.TemporaryDirectory() as root:
            self.assertPrints(run_check(root, {}, table=table),
                              ['layers.txt:3: platform/db uses foundation, which is not above it',
                               'layers.txt:10: kovrafin uses host/Forms.h, which is not above it'])

    def test_the_page_names_every_layer_and_its_uses(self):
        for name, rows, expected in PAGE_CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                self.assertPrints(run_check(root, {}, page_text=page(rows)), expected,
                                  'every include and link points down, and the page says so')


if __name__ == '__main__':
    unittest.main()
