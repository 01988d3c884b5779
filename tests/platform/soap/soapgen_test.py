#!/usr/bin/env python3
"""The schema generator: faulty schemas fail with a message that names the type and the element;
regenerating the committed schemas into a fresh folder gives the committed files byte for byte."""

import contextlib
import filecmp
import io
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
     ['type Pedido2', 'element Itens', 'without an item name', '"items none"']),
    ('an unknown encoding word',
     'type Retorno2 element Retorno xml Retorno @T.A\n    Status Boolean optional\n'
     'port IPorto guid {1} @default encoding latin1\n    Fechar -> Retorno2\n',
     'ArrayOfItem Item2 Item Retorno2 Retorno',
     ['port IPorto', 'unknown encoding "latin1"']),
    ('an unknown parameter direction',
     'type Retorno2 element Retorno xml Retorno @T.A\n    Status Boolean optional\n'
     'port IPorto guid {1} @default info none\n    Fechar -> Retorno2 dados:Variant:inOut\n',
     'ArrayOfItem Item2 Item Retorno2 Retorno',
     ['port IPorto', 'operation Fechar', 'parameter dados', 'unknown parameter direction "inOut"']),
    ('an unknown result kind',
     'port IPorto guid {1} @default info none\n    Fechar -> Texto protocolo:int\n',
     'ArrayOfItem Item2 Item',
     ['port IPorto', 'operation Fechar', 'unknown result kind Texto']),
    ('a result with no result element under the default operation information',
     'port IPorto guid {1} @default\n    Fechar -> string protocolo:int\n',
     'ArrayOfItem Item2 Item',
     ['port IPorto', 'operation Fechar', 'a result string', '"info"']),
    ('an unknown form of operation information',
     'port IPorto guid {1} @default info some\n    Fechar -> string\n',
     'ArrayOfItem Item2 Item',
     ['port IPorto', 'unknown operation information "some"']),
    ('a text type over a number',
     'text Codigo @default of Integer\n',
     'ArrayOfItem Item2 Item Codigo',
     ['text Codigo', '"of string" or "of WideString"']),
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
    ('a register entry that nothing declares',
     '', 'ArrayOfItem Item2 Item Nada2',
     ['register Nada2', 'unknown type']),
    ('an array of records with no item name',
     'array ArrayOfPedido @T.A of Item2 noitem\n',
     'ArrayOfItem ArrayOfPedido Item2 Item',
     ['array ArrayOfPedido', 'only an array of a built-in type may have no item name']),
    ('a type a registered contract names, missing from the list',
     'enum Cor @T.E\n    Azul Verde\ntype Pedido2 element Pedido xml Pedido @T.A\n    Cor Cor optional\n',
     'ArrayOfItem Item2 Item Pedido2 Pedido',
     ['type Pedido2', 'element Cor', 'its type Cor is not in the unit\'s registration list']),
    ('a twin under another XML name',
     'type Item3 xml Produto @T.A twin Item2\n',
     'ArrayOfItem Item2 Item Item3',
     ['type Item3', 'a twin carries the XML name and namespace of Item2', '"Item" in @T.A', 'not "Produto" in @T.A']),
    ('a twin in another namespace',
     'array ArrayOfItem2 xml ArrayOfItem @T.B twin ArrayOfItem\n',
     'ArrayOfItem ArrayOfItem2 Item2 Item',
     ['array ArrayOfItem2', 'a twin carries the XML name and namespace of ArrayOfItem']),
    ('a twin of nothing the schema declares',
     'array ArrayOfItem2 xml ArrayOfItem @T.A twin ArrayOfNada\n',
     'ArrayOfItem ArrayOfItem2 Item2 Item',
     ['array ArrayOfItem2', 'twin ArrayOfNada is no array of this schema']),
    ('a twin of a twin',
     'type Item3 xml Item @T.A twin Item2\ntype Item4 xml Item @T.A twin Item3\n',
     'ArrayOfItem Item2 Item Item3 Item4',
     ['type Item4', 'twin Item3 is itself a twin; name Item2']),
    ('a twin with elements of its own',
     'type Item3 xml Item @T.A twin Item2\n    Nome string optional\n',
     'ArrayOfItem Item2 Item Item3',
     ['type Item3', 'a twin takes the elements of Item2 and says none of its own']),
    ('a twin array naming items',
     'array ArrayOfItem2 xml ArrayOfItem @T.A twin ArrayOfItem item Produto\n',
     'ArrayOfItem ArrayOfItem2 Item2 Item',
     ['array ArrayOfItem2', 'a twin takes the items of ArrayOfItem and names none']),
    ('a twin left out of the registration list',
     'type Item3 xml Item @T.A twin Item2\n',
     'ArrayOfItem Item2 Item',
     ['type Item3', 'not in the registration list']),
    ('an XML document held as owned',
     'type Pedido2 element Pedido xml Pedido @T.A\n    schema XMLDocument required reference owned\n',
     'ArrayOfItem Item2 Item Pedido2 Pedido',
     ['type Pedido2', 'element schema', 'a document is shared by its holders, never owned']),
    ('an element class result missing from the list',
     'type Retorno2 element Retorno xml Retorno @T.A\n    Status Boolean optional\n'
     'port IPorto guid {1} @default info none\n    Fechar -> Retorno\n',
     'ArrayOfItem Item2 Item Retorno2',
     ['port IPorto', 'operation Fechar, result', 'its type Retorno is not in the unit\'s registration list']),
    ('a parameter\'s type missing from the list',
     'enum Cor @T.E\n    Azul Verde\ntype Retorno2 element Retorno xml Retorno @T.A\n    Status Boolean optional\n'
     'port IPorto guid {1} @default\n    Pintar -> Retorno2 cor:Cor:notnillable\n',
     'ArrayOfItem Item2 Item Retorno2 Retorno',
     ['port IPorto', 'operation Pintar', 'parameter cor', 'its type Cor is not in the unit\'s registration list']),
]

# A schema that another imports: its definitions are the only ones of their pairs.
BASE = '''unit Base
namespace base
enum Cor @T.E
    Azul Verde
array ArrayOfItem @T.A of Item2 item Item
array ArrayOfstring @arrays of string item string
type Item2 element Item xml Item @T.A
    Codigo Integer optional
    Cor    Cor     optional
    Nome   string  optional nillable
register
    Cor ArrayOfItem ArrayOfstring Item2 Item
'''
# A second schema that defines one of Base's pairs again.
OTHER = '''unit Other
namespace other
type Coisa2 element Coisa xml Item @T.A
    Codigo Integer optional
register
    Coisa2 Coisa
'''
IMPORTING = '''unit Probe
namespace probe
import Base.schema
'''
# The transcription of Base's definitions under the unit's own names, and one record of its own.
SOUND_IMPORT = '''enum Cores xml Cor @T.E
    Azul Verde
array ArrayOfItem @T.A of Item3 item Item
array ArrayOfstring @arrays of string item string
type Item3 element Item4 xml Item @T.A
    Codigo Integer optional
    Cor    Cores   optional
    Nome   string  optional nillable
type Pedido2 element Pedido xml Pedido @T.A
    Itens ArrayOfItem optional nillable owned items Item
register
    Cores ArrayOfItem ArrayOfstring Item3 Item4 Pedido2 Pedido
'''

IMPORT_CASES = [
    # (name, replacements in SOUND_IMPORT or a whole schema after IMPORTING, words the message must hold)
    ('an element whose flags differ', [('Nome   string  optional nillable', 'Nome   string  optional')],
     ['type Item3', 'element Nome', 'flags optional, not nillable optional', '"Item" in @T.A', 'Base (Item2)']),
    ('an element of another type', [('Codigo Integer optional', 'Codigo string optional nillable')],
     ['type Item3', 'element Codigo', 'type string, not Integer']),
    ('an element in another place', [('@T.A\n    Codigo Integer optional\n    Cor    Cores   optional\n',
                                      '@T.A tableorder\n    Cor    Cores   optional\n    Codigo Integer optional\n')],
     ['type Item3', 'element Cor', 'the definition has Codigo here']),
    ('an element the definition lacks', [('    Nome   string  optional nillable\n',
                                          '    Nome   string  optional nillable\n    Valor  Integer optional\n')],
     ['type Item3', 'element Valor', 'not in the definition']),
    ('a member that differs', [('    Azul Verde\narray', '    Azul Vermelho\narray')],
     ['enum Cores', 'member 1 is Vermelho, not Verde', 'Base (Cor)']),
    ('an item name that differs', [('item string\n', 'item texto\n')],
     ['array ArrayOfstring', 'item name texto, not string']),
    ('an item type that differs', [('of string item string\n', 'of int item string\n')],
     ['array ArrayOfstring', 'item type int, not string']),
    ('a type a registered contract names, missing from the list', [('Cores ArrayOfItem ArrayOfstring', 'ArrayOfItem ArrayOfstring')],
     ['type Item3', 'element Cor', 'its type Cores is not in the unit\'s registration list']),
    ('an imported pair declared as another kind', [('enum Cores xml Cor @T.E\n    Azul Verde\n', 'enum Cores xml Item @T.A\n    Azul Verde\n')],
     ['enum Cores', '"Item" in @T.A is a type of Base']),
]


def run_importing(body, outdir, extra=None):
    with open(os.path.join(outdir, 'Base.schema'), 'w', encoding='utf-8') as f:
        f.write(BASE)
    with open(os.path.join(outdir, 'Other.schema'), 'w', encoding='utf-8') as f:
        f.write(OTHER)
    return run(IMPORTING + (extra or '') + body, outdir)


class Result:
    def __init__(self, returncode, stderr):
        self.returncode, self.stderr = returncode, stderr


def run(schema_text, outdir):
    """Runs the generator in this process: the cases are many, and a process each is slow."""
    path = os.path.join(outdir, 'Probe.schema')
    with open(path, 'w', encoding='utf-8') as f:
        f.write(schema_text)
    err = io.StringIO()
    with contextlib.redirect_stderr(err):
        code = generator().main([path, os.path.join(outdir, 'out')])
    return Result(code, err.getvalue())


def generator():
    sys.path.insert(0, os.path.dirname(os.path.abspath(GENERATOR)))
    import soapgen
    return soapgen


class Faults(unittest.TestCase):
    def test_sound_schema_generates(self):
        with tempfile.TemporaryDirectory() as d:
            r = run(HEADER + 'register\n    ArrayOfItem Item2 Item\n', d)
            self.assertEqual(r.returncode, 0, r.stderr)
            self.assertTrue(os.path.exists(os.path.join(d, 'out', 'ProbeTypes.h')))

    def test_a_sound_import_generates_only_what_the_unit_adds(self):
        with tempfile.TemporaryDirectory() as d:
            r = run_importing(SOUND_IMPORT, d)
            self.assertEqual(r.returncode, 0, r.stderr)
            with open(os.path.join(d, 'out', 'ProbeTypes.h'), encoding='utf-8') as f:
                types = f.read()
            self.assertIn('class Pedido2 :', types)
            self.assertNotIn('class Item3 :', types)
            self.assertIn('using Item3 = ::kf::soap::base::Item2;', types)
            with open(os.path.join(d, 'out', 'ProbeRegister.cpp'), encoding='utf-8') as f:
                register = f.read()
            # the unit's own names, the XML name as external name where they differ
            self.assertIn('RegisterXSClass(unit, ::kf::soap::base::Item2::staticClassInfo(), '
                          '::kf::soap::ContractNamespace("T.A"), QStringLiteral("Item3"), QStringLiteral("Item")', register)
            self.assertIn('RegisterXSClass(unit, ::kf::soap::base::Item::staticClassInfo(), '
                          '::kf::soap::ContractNamespace("T.A"), QStringLiteral("Item4"), QStringLiteral("Item")', register)
            self.assertIn('RegisterXSInfo(unit, ::kf::soap::base::Cor_Info(), ::kf::soap::ContractNamespace("T.E"), '
                          'QStringLiteral("Cores"), QStringLiteral("Cor"));', register)

    def test_streamed_bodies_and_date_time_parameters(self):
        body = ('array StreamBody @message of byte noitem\ntype Retorno2 element Retorno xml Retorno @T.A\n'
                '    Status Boolean optional\n'
                'type Nota element Nota2 xml Nota @T.A\n    Codigo Integer optional\n'
                'port IPorto guid {1} @default\n    Enviar -> Retorno2 arquivo:StreamBody:notnillable '
                'data:dateTime evento:dateTime:plain\n')
        with tempfile.TemporaryDirectory() as d:
            r = run(HEADER + body + 'register\n    ArrayOfItem StreamBody Item2 Item Retorno2 Retorno Nota Nota2\n', d)
            self.assertEqual(r.returncode, 0, r.stderr)
            with open(os.path.join(d, 'out', 'ProbePorts.cpp'), encoding='utf-8') as f:
                ports = f.read()
            self.assertIn('QStringLiteral("arquivo"), QString(), ::kf::soap::AttributeText({{QStringLiteral("Namespace"), '
                          'QString::fromLatin1(::kf::soap::kMessageNamespace)}}), 0);', ports)
            self.assertIn('QStringLiteral("data"), QString(), QString(), 4);', ports)
            self.assertNotIn('"evento"), QString()', ports)
            with open(os.path.join(d, 'out', 'ProbePorts.h'), encoding='utf-8') as f:
                self.assertIn('const ::kf::soap::TXSDateTime &data, const ::kf::soap::TXSDateTime &evento', f.read())
            with open(os.path.join(d, 'out', 'ProbeRegister.cpp'), encoding='utf-8') as f:
                register = f.read()
            # a type class named as its XML name has no external name
            self.assertIn('QStringLiteral("Nota"), QString(), false', register)
            self.assertIn('QStringLiteral("Nota2"), QStringLiteral("Nota"), false', register)

    def test_outside_services_forms(self):
        body = ('array ArrayOfNota @urn:U_SDM of Nota item Nota\n'
                'type Nota xml Nota @urn:U_SDM tableorder\n    chave WideString required\n    nnf Integer required\n'
                'type Viagem xml Viagem @tripmonitoring\n    Notas ArrayOfItem optional nillable owned items none\n'
                'text Dados @default of WideString\n'
                'port ISDM guid {1} @urn:U_SDM-ISDM encoding ISO-8859-1 action #%operationName% info none\n'
                '    Consulta -> ArrayOfNota grupo:WideString dados:Variant:inout total:int:out\n'
                '    Executa -> none\n    Le -> Dados\n    Baixa -> Byte\n'
                'port IFrete guid {2} @card encoding none action empty style document info unqualified\n'
                '    execute -> ArrayOfItem arg0:Viagem\n')
        with tempfile.TemporaryDirectory() as d:
            r = run(HEADER + body + 'register\n    ArrayOfItem Item2 Item ArrayOfNota Nota Viagem Dados\n', d)
            self.assertEqual(r.returncode, 0, r.stderr)
            read = lambda name: open(os.path.join(d, 'out', name), encoding='utf-8').read()
            ports, header, register, types = read('ProbePorts.cpp'), read('ProbePorts.h'), read('ProbeRegister.cpp'), read('ProbeTypes.cpp')
            # URNs whole, the hosts of Namespaces.h, no encoding, an empty action
            self.assertIn('const QString ns = QStringLiteral("urn:U_SDM-ISDM");', ports)
            self.assertIn('registry.RegisterInterface(unit, info, ns, QStringLiteral("ISO-8859-1"), QString(), QString());', ports)
            self.assertIn('RegisterDefaultSOAPAction(unit, info, ns + QStringLiteral("#%operationName%"));', ports)
            self.assertIn('const QString ns = QString::fromLatin1(::kf::soap::kCardServiceNamespace);', ports)
            self.assertIn('registry.RegisterInterface(unit, info, ns, QString(), QString(), QString());', ports)
            self.assertIn('RegisterDefaultSOAPAction(unit, info, QString());', ports)
            # no operation information for ISDM; the card form for IFrete
            self.assertNotIn('QStringLiteral("Consulta")', ports)
            self.assertIn('RegisterMethodInfo(unit, info, QStringLiteral("execute"), QString(), ::kf::soap::AttributeText('
                          '{{QStringLiteral("ReturnName"), QStringLiteral("return")}}), 9);', ports)
            self.assertIn('QStringLiteral("arg0"), QString(), QString(), 8);', ports)
            self.assertIn('QStringLiteral("return"), QString(), ::kf::soap::AttributeText({{QStringLiteral("ArrayItemName"), '
                          'QStringLiteral("Item")}}), 8);', ports)
            # directions and results
            self.assertIn('virtual ::kf::soap::probe::ArrayOfNota Consulta(const QString &grupo, ::kf::soap::TVariant &dados, '
                          'qint32 &total) = 0;', header)
            self.assertIn('virtual void Executa() = 0;', header)
            self.assertIn('virtual ::kf::soap::probe::Dados Le() = 0;', header)
            self.assertIn('virtual quint8 Baixa() = 0;', header)
            self.assertIn('::kf::soap::ParamDirection::InOut', ports)
            self.assertIn('{"Executa", {}, "", nullptr, false,', ports)
            # an array element with no item name registers none
            self.assertIn('{"Notas", ::kf::soap::ValueKind::Array, "ArrayOfItem", &ArrayOfItem_Info(), nullptr, 5, nullptr,', types)
            self.assertNotIn('RegisterExternalPropName', register)
            self.assertIn('RegisterXSInfo(unit, Dados_Info(), QString::fromLatin1(::kf::soap::kDefaultNamespace), '
                          'QStringLiteral("Dados"));', register)
            self.assertIn('RegisterXSClass(unit, Viagem::staticClassInfo(), '
                          'QString::fromLatin1(::kf::soap::kTripMonitoringNamespace), QStringLiteral("Viagem"), QString()', register)

    def test_trip_monitoring_forms(self):
        body = ('array ArrayOfItem2 xml ArrayOfItem @T.A twin ArrayOfItem\n'
                'type Item3 xml Item @T.A twin Item2\n'
                'type Dados xml Dados @tripmonitoring\n    schema XMLDocument required reference\n'
                'type Retorno2 element Retorno xml Retorno @T.A tableorder\n    Status Boolean required\n'
                '    Notas ArrayOfItem optional owned items none\n'
                'port ISoap guid {1} @tripmonitoring action /%operationName% style document info none\n'
                '    Ler -> Retorno2\n    Listar -> ArrayOfItem2\n'
                'port IGet guid {2} @tripmonitoring action empty info none\n'
                '    Ler -> Retorno\n    Listar -> ArrayOfItem\n')
        with tempfile.TemporaryDirectory() as d:
            r = run(HEADER + body + 'register\n    ArrayOfItem ArrayOfItem2 Item2 Item Item3 Dados Retorno2 Retorno\n', d)
            self.assertEqual(r.returncode, 0, r.stderr)
            read = lambda name: open(os.path.join(d, 'out', name), encoding='utf-8').read()
            types_h, types, register = read('ProbeTypes.h'), read('ProbeTypes.cpp'), read('ProbeRegister.cpp')
            arrays_h, arrays, ports_h = read('ProbeArrays.h'), read('ProbeArrays.cpp'), read('ProbePorts.h')
            # a counted reference to a shared document, written as a reference, always stored
            self.assertIn('#include "platform/soap/XMLDocument.h"', types_h)
            self.assertIn('    ::kf::soap::IXMLDocument Fschema;', types_h)
            self.assertIn('void Setschema(::kf::soap::IXMLDocument Value);', types_h)
            self.assertIn('{"schema", ::kf::soap::ValueKind::XMLDocument, "XMLDocument", nullptr, nullptr, 128, nullptr, '
                          '&alwaysStored},', types)
            self.assertNotIn('Fschema_Specified', types_h)
            # the twin class: the contract's elements, not derived from its twin
            self.assertIn('class Item3 : public ::kf::soap::TRemotable {', types_h)
            self.assertIn('return static_cast<const Item3 &>(o).Codigo_Specified();', types)
            self.assertIn('RegisterXSClass(unit, Item3::staticClassInfo(), ::kf::soap::ContractNamespace("T.A"), '
                          'QStringLiteral("Item3"), QStringLiteral("Item"), false', register)
            # the twin array: the same items, a description of its own under the twin's XML name
            self.assertIn('using ArrayOfItem2 = ArrayOfItem;', arrays_h)
            self.assertIn('{{::kf::soap::TypeKind::Array, "ArrayOfItem2"}, ::kf::soap::ValueKind::Object, "Item2", "Item", "T.A"}',
                          arrays)
            self.assertIn('RegisterXSInfo(unit, ArrayOfItem2_Info(), ::kf::soap::ContractNamespace("T.A"), '
                          'QStringLiteral("ArrayOfItem2"), QStringLiteral("ArrayOfItem"));', register)
            # the element class answers one port, the type class the other
            self.assertIn('virtual std::unique_ptr<::kf::soap::probe::Retorno2> Ler() = 0;', ports_h)
            self.assertIn('virtual std::unique_ptr<::kf::soap::probe::Retorno> Ler() = 0;', ports_h)
            self.assertIn('virtual ::kf::soap::probe::ArrayOfItem2 Listar() = 0;', ports_h)
            self.assertNotIn('RegisterExternalPropName', register)

    def test_each_import_fault_fails_naming_what_differs(self):
        for name, replacements, words in IMPORT_CASES:
            body = SOUND_IMPORT
            for old, new in replacements:
                self.assertIn(old, body, name)
                body = body.replace(old, new)
            with self.subTest(name), tempfile.TemporaryDirectory() as d:
                r = run_importing(body, d)
                self.assertNotEqual(r.returncode, 0, name)
                for w in words:
                    self.assertIn(w, r.stderr, name)
                self.assertFalse(os.path.exists(os.path.join(d, 'out')), name)

    def test_a_pair_defined_in_two_schemas_fails(self):
        with tempfile.TemporaryDirectory() as d:
            r = run_importing(SOUND_IMPORT, d, extra='import Other.schema\n')
            self.assertNotEqual(r.returncode, 0)
            for w in ('"Item" in @T.A', 'defined both by Base (Item2) and by Other (Coisa2)'):
                self.assertIn(w, r.stderr)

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
    ('src/soap/transport/WSMDFe.schema', 'src/soap/transport/generated'),
    ('src/soap/transport/WSNFe.schema', 'src/soap/transport/generated'),
    ('src/soap/transport/WSCTe.schema', 'src/soap/transport/generated'),
    ('src/soap/transport/WSIntegracaoRavex.schema', 'src/soap/transport/generated'),
    ('src/soap/transport/WS_PamCard.schema', 'src/soap/transport/generated'),
    ('src/soap/transport/WS_MDE.schema', 'src/soap/transport/generated'),
    ('src/soap/transport/WS_CEP.schema', 'src/soap/transport/generated'),
    ('src/soap/transport/WSIntegracaoSafeTrace.schema', 'src/soap/transport/generated'),
    ('src/soap/transport/InvoiceCareServices1.schema', 'src/soap/transport/generated'),
    ('src/soap/transport/U_RoterizacaoVisilogWS.schema', 'src/soap/transport/generated'),
    ('src/soap/transport/U_AverbacaoSeguroATM.schema', 'src/soap/transport/generated'),
    ('src/soap/transport/ApisulLog.schema', 'src/soap/transport/generated'),
    ('src/soap/transport/ApisulLogProd.schema', 'src/soap/transport/generated'),
    ('tests/platform/soap/fixture/Fixture.schema', 'tests/platform/soap/fixture/generated'),
]


class Regenerates(unittest.TestCase):
    def test_every_committed_file_is_made_by_a_listed_schema(self):
        made = {}
        for schema, committed in SCHEMAS:
            with tempfile.TemporaryDirectory() as d:
                out = os.path.join(d, 'generated')
                r = subprocess.run([sys.executable, GENERATOR, os.path.join(ROOT, schema), out],
                                   capture_output=True, text=True)
                self.assertEqual(r.returncode, 0, r.stderr)
                made.setdefault(committed, set()).update(os.listdir(out))
        for committed, names in made.items():
            self.assertEqual(sorted(names), sorted(os.listdir(os.path.join(ROOT, committed))), committed)

    def test_one_definition_per_pair_across_the_schemas(self):
        soapgen = generator()
        owners = {}
        for schema, _ in SCHEMAS:
            if not schema.startswith('src/'):
                continue  # the layer's own test fixture stands apart
            for key, (owner, d) in soapgen.parse(os.path.join(ROOT, schema)).own_defs().items():
                self.assertFalse(key in owners, '%s: %s also defines %s' % (schema, owners.get(key), key))
                owners[key] = schema

    def test_committed_files_are_what_the_schema_gives(self):
        for schema, committed in SCHEMAS:
            with self.subTest(schema), tempfile.TemporaryDirectory() as d:
                out = os.path.join(d, 'generated')
                include = committed.split('/', 1)[1] + '/' if committed.startswith('src/') else committed + '/'
                r = subprocess.run([sys.executable, GENERATOR, os.path.join(ROOT, schema), out, '--include', include],
                                   capture_output=True, text=True)
                self.assertEqual(r.returncode, 0, r.stderr)
                fresh = sorted(os.listdir(out))
                self.assertTrue(set(fresh) <= set(os.listdir(os.path.join(ROOT, committed))), schema)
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
