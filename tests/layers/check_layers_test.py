#!/usr/bin/env python3
"""The layers check on small trees: each arrow up or sideways is named with its file and line, and
what the table allows passes."""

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
kovrafin        platform/* remittance/HostForms.h
host            kovrafin
                platform/*
tests/modality  returns
'''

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
    ('a library linking one above it',
     {}, 'kf_db src/platform/db kf_rtl Qt6::Sql kf_ui\nkf_ui src/platform/ui kf_db kf_rtl\nkf_rtl src/platform/rtl\n',
     ['kf_db links kf_ui: platform/db -> platform/ui']),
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
                                         '#include "../../../src/platform/db/Field.h"\n#include "./Local.h"\n'},
     'kf_remittance src/remittance kf_foundation kf_ui Qt6::Core\nkf_foundation src/foundation kf_ui\n'
     'kf_ui src/platform/ui\nkf_hostforms host kf_ui\n',
     []),
]


class Check(unittest.TestCase):
    def test_cases(self):
        for name, files, links, expected in CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                for rel, text in files.items():
                    os.makedirs(os.path.dirname(os.path.join(root, rel)), exist_ok=True)
                    with open(os.path.join(root, rel), 'w', encoding='utf-8') as f:
                        f.write(text)
                table = os.path.join(root, 'layers.txt')
                with open(table, 'w', encoding='utf-8') as f:
                    f.write(TABLE)
                argv = [sys.executable, CHECK, root, '--table', table]
                if links is not None:
                    with open(os.path.join(root, 'links.txt'), 'w', encoding='utf-8') as f:
                        f.write(links)
                    argv += ['--links', os.path.join(root, 'links.txt')]
                run = subprocess.run(argv, capture_output=True, text=True)
                printed = run.stdout.splitlines()
                if expected:
                    self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
                    self.assertEqual(printed[:-1], expected)
                else:
                    self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
                    self.assertEqual(printed, ['every include and link points down'])


if __name__ == '__main__':
    unittest.main()
