#!/usr/bin/env python3
"""Generates the C++ of a SOAP client unit from its declarative schema.

    soapgen.py SCHEMA OUTDIR            write the generated files into OUTDIR
    soapgen.py --check SCHEMA OUTDIR    fail when OUTDIR's files differ from what SCHEMA gives

The schema is line based; '#' starts a comment, indentation marks the lines that belong to the
declaration above them.

    unit WSCargas                 the unit that declares and registers everything below
    namespace cargo               the C++ namespace, under kf::soap
    import ../cargo/WSCargas.schema   a schema whose definitions this one uses (path from this schema's
                                  folder; its generated files are in generated/ beside it)

    enum NAME [xml XMLNAME] @NS
        MEMBER MEMBER IDENT=WIRETEXT ...     members in ordinal order; IDENT=WIRETEXT where the
                                             wire text cannot be an identifier
    array NAME [xml XMLNAME] @NS of ITEMTYPE item ITEMNAME
    array NAME [xml XMLNAME] @NS of byte noitem         an array of bytes with no item name
    array NAME [xml XMLNAME] @NS of ITEMTYPE item ITEMNAME renamed
                                  items named otherwise than their type's XML name
    array NAME xml XMLNAME @NS twin ARRAY   a second array type of ARRAY's items under ARRAY's XML name
    text NAME [xml XMLNAME] @NS of string|WideString    a text type of its own, registered as an XML type
    type CLASS [element ELEMENTCLASS] xml XMLNAME @NS [base BASECLASS] [tableorder]
        ELEMENT TYPE FLAG... [items ITEMNAME]
    type CLASS xml XMLNAME @NS twin TYPE    a second class of TYPE's contract, with TYPE's elements,
                                             not derived from it
    shape NAME
        ELEMENT TYPE FLAG...                 a record shape that several types share; the element
                                             typed * takes each type's payload
    type CLASS [element ELEMENTCLASS] xml XMLNAME @NS shape SHAPE payload TYPE
    port NAME guid {GUID} @NS [encoding E] [action A|empty] [style document] [info default|none|unqualified]
        OPERATION -> RESULT PARAM:TYPE[:plain|:notnillable|:inout|:out] ...
    complete                                 every array's item type is a record of this schema
    register
        NAME NAME CLASS.items ...            the registration list, in order

NS is a data-contract path (@Dominio.ObjetosDeValor.WebService.Carga), a path followed by the
customer segment (@Dominio.ObjetosDeValor.WebService.Rest+customer), @arrays (the serialization
arrays namespace), @message (the message namespace), @default (the default namespace), a URN given
whole (@urn:U_SDM-ISDM), or an outside service's own address, whose host Namespaces.h fixes:
@tripmonitoring, @traceability, @card.

A comment's '#' stands at the start of a line or after a blank and is followed by one, so that
"#%operationName%" is a value.

One (namespace, XML name) has one definition in the whole project. A schema that declares an enum,
array or type whose pair an imported schema defines declares it as a check: the declaration must
agree with the definition (members with their wire texts; item type and item name; elements with
their names, order, flags, item names and the pairs their types stand for) and nothing is generated
for it. The declared names are the unit's own: the unit registers the definition under them, and its
C++ names them as aliases of the defining schema's classes. Two imported schemas that define one pair
fail.

A twin is no second definition but a second registration name of its twin's, a declaration of the
same schema: it carries the twin's XML name and namespace and says no elements, items or base of its
own. A twin array is the same C++ type with a description of its own; a twin class is a class of its
own with the twin's elements, derived from what the twin derives from.

Element types: string, WideString, Integer, SmallInt, Byte, Int64, Double, Boolean, TXSDecimal,
TXSDateTime, Variant, XMLDocument (a counted reference to a document its holders share, never
owned), and the unit's enumerations, arrays and type classes. Flags: optional,
nillable, unbounded, unqualified, reference, required (no flag: neither optional nor nillable),
owned (checked against the type: objects, decimals, date-times and arrays of objects are owned).
Unless a type says tableorder, its elements stand in ordinal order of their names. An array element
names its items (items ITEMNAME) or says it registers none (items none); saying nothing fails.

A shape's payload element is nillable unless the payload is Integer, Boolean or an enumeration,
owned when the payload holds objects, and an array payload's items carry the array's item name.

A port registers its namespace, encoding (utf-8, UTF-8, ISO-8859-1, or none: no encoding) and default
SOAP action (after the namespace; 'empty' registers an empty one, and without 'action' none is
registered), document style when given, then its operation information. 'info default' (the
default): per operation its result name (OPERATION followed by "Result", flags 5), its parameters in
order and its result (flags 4, in the namespace of the result's type, which must be a record). 'info
none': nothing. 'info unqualified': per operation the return element "return" (flags 9), each
parameter with no namespace (flags 8) and the result "return" with its array's item name (flags 8).
Parameter types: int, string, WideString, boolean, SmallInt, Byte, Int64, Double, Variant, decimal,
dateTime and the unit's records, arrays and enumerations; a parameter is registered with flags 4 in
the namespace of its type (arrays add their item name when they have one; built-ins have no
namespace), except :plain ones (not registered) and :notnillable ones (flags 0). Decimals and
date-times are passed by reference; :inout and :out parameters are references of the interface, and
the run-time description gives their direction. Results: none, a built-in (string, WideString, int,
boolean, SmallInt, Byte, Int64, Double, Variant), a text type, an array (handed to the caller with its
objects), a record or an element class.

A type class, element class, enumeration or array is registered under its name, with the XML name as
external name where the two differ. The registration list is closed: every type that a registered
contract's element, a parameter or a result names is in it.

A type class with array elements has its item names registered directly after it, unless the list
names CLASS.items later. An element class comes after its type class and that class's item names.
"""

import os
import re
import sys

BUILTINS = {
    # schema word: (value kind, C++ field type, built-in array item XML name)
    'string': ('String', 'QString'),
    'WideString': ('WideString', 'QString'),
    'Integer': ('Integer', 'qint32'),
    'SmallInt': ('SmallInt', 'qint16'),
    'Byte': ('Byte', 'quint8'),
    'Int64': ('Int64', 'qint64'),
    'Double': ('Double', 'double'),
    'Boolean': ('Boolean', 'bool'),
    'TXSDecimal': ('Decimal', '::kf::soap::TXSDecimal'),
    'TXSDateTime': ('DateTime', '::kf::soap::TXSDateTime'),
    'Variant': ('Variant', '::kf::soap::TVariant'),
    'XMLDocument': ('XMLDocument', '::kf::soap::IXMLDocument'),
}
# Array items of the XML Schema built-ins: schema item word -> (value kind, C++ type)
ARRAY_BUILTINS = {
    'string': ('String', 'QString'),
    'int': ('Integer', 'qint32'),
    'anyType': ('Variant', '::kf::soap::TVariant'),
    'byte': ('Byte', 'quint8'),
}
# Text types: schema word -> value kind underneath
TEXT_BASES = {'string': 'String', 'WideString': 'WideString'}
FLAG_BITS = {'optional': 0x01, 'unbounded': 0x02, 'nillable': 0x04, 'unqualified': 0x08, 'reference': 0x80}
FLAG_WORDS = set(FLAG_BITS) | {'required', 'owned'}
CPP_KEYWORDS = set('''alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t
char16_t char32_t class compl concept const consteval constexpr constinit const_cast continue co_await
co_return co_yield decltype default delete do double dynamic_cast else enum explicit export extern false
float for friend goto if inline int long mutable namespace new noexcept not not_eq nullptr operator or
or_eq private protected public register reinterpret_cast requires return short signed sizeof static
static_assert static_cast struct switch template this thread_local throw true try typedef typeid typename
union unsigned using virtual void volatile wchar_t while xor xor_eq'''.split())
RESERVED_MEMBERS = {'classInfo', 'staticClassInfo', 'holder', 'replace', 'replaceArray'}
IDENT = re.compile(r'^[A-Za-z_][A-Za-z0-9_]*$')


class SchemaError(Exception):
    pass


class Decl:
    def __init__(self, kind, name, line):
        self.kind, self.name, self.line = kind, name, line
        self.xml = None
        self.ns = None
        self.imported = None  # (schema, declaration) of the imported definition this one checks
        self.body = []  # (line number, tokens)


class Element:
    def __init__(self, owner, name, type_, flags, items, line):
        self.owner, self.name, self.type, self.flags, self.items, self.line = owner, name, type_, flags, items, line


class Schema:
    def __init__(self, path):
        self.path = path
        self.unit = None
        self.cpp_namespace = None
        self.enums = []
        self.arrays = []
        self.types = []
        self.texts = []
        self.ports = []
        self.register = []  # (line, token)
        self.names = {}
        self.shapes = {}
        self.complete = False
        self.imports = []   # (line, path) of the imported schemas, in order
        self.direct_imports = []
        self.defs = {}      # (namespace, XML name) -> (schema, declaration) of every imported definition

    def fail(self, line, message):
        raise SchemaError('%s:%d: %s' % (self.path, line, message))


def tokens_of(text):
    return re.split(r'(?:^|\s)#(?=\s|$)', text, maxsplit=1)[0].split()


def parse_header(schema, decl, toks, line, keys):
    """Reads 'key value' pairs and @NS from the tokens after the name."""
    opts = {}
    i = 0
    while i < len(toks):
        t = toks[i]
        if t.startswith('@'):
            decl.ns = t[1:]
        elif t in keys and keys[t]:
            if i + 1 >= len(toks):
                schema.fail(line, '%s %s: %s needs a value' % (decl.kind, decl.name, t))
            opts[t] = toks[i + 1]
            i += 1
        elif t in keys:
            opts[t] = True
        else:
            schema.fail(line, '%s %s: unexpected "%s"' % (decl.kind, decl.name, t))
        i += 1
    if not decl.ns:
        schema.fail(line, '%s %s: no namespace' % (decl.kind, decl.name))
    return opts


def parse(path, seen=None):
    schema = Schema(path)
    current = None
    with open(path, encoding='utf-8') as f:
        for number, raw in enumerate(f, 1):
            toks = tokens_of(raw)
            if not toks:
                continue
            if raw[0] in ' \t':
                if current is None:
                    schema.fail(number, 'indented line outside a declaration')
                current.body.append((number, toks))
                continue
            head, rest = toks[0], toks[1:]
            if head == 'unit':
                schema.unit = rest[0]
                current = None
            elif head == 'namespace':
                schema.cpp_namespace = rest[0]
                current = None
            elif head == 'import':
                if len(rest) != 1:
                    schema.fail(number, 'import needs one schema path')
                schema.imports.append((number, rest[0]))
                current = None
            elif head == 'complete':
                schema.complete = True
                current = None
            elif head == 'register':
                current = Decl('register', 'register', number)
                schema.register_decl = current
            elif head in ('enum', 'array', 'type', 'port', 'shape', 'text'):
                if not rest:
                    schema.fail(number, '%s without a name' % head)
                current = Decl(head, rest[0], number)
                keys = {'enum': {'xml': True},
                        'array': {'xml': True, 'of': True, 'item': True, 'noitem': False, 'renamed': False,
                                  'twin': True},
                        'text': {'xml': True, 'of': True},
                        'type': {'xml': True, 'element': True, 'base': True, 'tableorder': False,
                                 'shape': True, 'payload': True, 'twin': True},
                        'port': {'guid': True, 'encoding': True, 'action': True, 'style': True, 'info': True},
                        'shape': {}}[head]
                if head == 'shape':
                    current.opts = {}
                    if rest[1:]:
                        schema.fail(number, 'shape %s: unexpected "%s"' % (rest[0], rest[1]))
                    schema.shapes[rest[0]] = current
                    continue
                current.opts = parse_header(schema, current, rest[1:], number, keys)
                current.xml = current.opts.get('xml')
                {'enum': schema.enums, 'array': schema.arrays, 'type': schema.types, 'port': schema.ports,
                 'text': schema.texts}[head].append(current)
            else:
                schema.fail(number, 'unknown declaration "%s"' % head)
    if not schema.unit or not schema.cpp_namespace:
        schema.fail(1, 'the schema needs a unit and a namespace')
    load_imports(schema, seen or {})
    resolve(schema)
    return schema


ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def include_prefix(rel_dir):
    """How the generated files of the folder rel_dir (from the root) name each other: a library's from
    src/ ("soap/cargo/generated/"), a test fixture's by its test folder ("tests/platform/soap/...")."""
    return (rel_dir.split('/', 1)[1] if rel_dir.startswith('src/') else rel_dir) + '/'


def load_imports(schema, seen):
    """Parses the imported schemas (once each) and gathers every definition they hold, theirs and
    their imports'."""
    here = os.path.dirname(os.path.abspath(schema.path))
    for line, rel in schema.imports:
        path = os.path.normpath(os.path.join(here, rel))
        if not os.path.exists(path):
            schema.fail(line, 'import %s: no such schema' % rel)
        if path not in seen:
            seen[path] = None
            seen[path] = parse(path, seen)
        elif seen[path] is None:
            schema.fail(line, 'import %s: the schemas import each other' % rel)
        imported = seen[path]
        rel_dir = os.path.relpath(os.path.join(os.path.dirname(path), 'generated'), ROOT)
        imported.include_prefix = include_prefix(rel_dir)
        schema.direct_imports.append(imported)
        for key, (owner, d) in imported.all_defs().items():
            if key in schema.defs and schema.defs[key][0] is not owner:
                other = schema.defs[key]
                schema.fail(line, '%s %s: "%s" in @%s is defined both by %s (%s) and by %s (%s)'
                            % (d.kind, d.name, key[1], key[0], other[0].unit, other[1].name, owner.unit, d.name))
            schema.defs[key] = (owner, d)


def own_defs(self):
    return {(d.ns, d.xml): (self, d) for d in self.enums + self.arrays + self.types + self.texts
            if not d.imported and not d.opts.get('twin')}


def all_defs(self):
    out = dict(self.defs)
    out.update(own_defs(self))
    return out


Schema.own_defs = own_defs
Schema.all_defs = all_defs


def check_identifier(schema, line, what, name):
    if not IDENT.match(name) or name in CPP_KEYWORDS:
        schema.fail(line, '%s: "%s" cannot be a C++ name' % (what, name))


def resolve(schema):
    names = schema.names
    def declare(name, kind, decl, line):
        check_identifier(schema, line, kind, name)
        if name in names:
            schema.fail(line, '%s %s: the name is already declared on line %d' % (kind, name, names[name][1].line))
        names[name] = (kind, decl)

    for e in schema.enums:
        declare(e.name, 'enum', e, e.line)
        e.xml = e.xml or e.name
        e.members = []
        seen = set()
        for line, toks in e.body:
            for t in toks:
                ident, _, wire = t.partition('=')
                wire = wire or ident
                check_identifier(schema, line, 'enum %s, member' % e.name, ident)
                if ident in seen or wire in {w for _, w in e.members}:
                    schema.fail(line, 'enum %s, member %s: duplicate member' % (e.name, ident))
                seen.add(ident)
                e.members.append((ident, wire))
        if not e.members:
            schema.fail(e.line, 'enum %s: no members' % e.name)
    for a in schema.arrays:
        declare(a.name, 'array', a, a.line)
        a.xml = a.xml or a.name
        a.item_type = a.opts.get('of')
        a.item_name = a.opts.get('item')
        if a.opts.get('twin'):
            continue  # its items are its twin's, read below
        if a.opts.get('noitem'):
            if a.item_name or a.item_type not in ARRAY_BUILTINS:
                schema.fail(a.line, 'array %s: only an array of a built-in type may have no item name' % a.name)
        elif not a.item_type or not a.item_name:
            schema.fail(a.line, 'array %s: needs "of ITEMTYPE item ITEMNAME"' % a.name)
    array_decls = {a.name: a for a in schema.arrays}
    for a in schema.arrays:
        if a.opts.get('twin'):
            twin = twin_of(schema, a, array_decls)
            if any(k in a.opts for k in ('of', 'item', 'noitem', 'renamed')):
                schema.fail(a.line, 'array %s: a twin takes the items of %s and names none' % (a.name, twin.name))
            a.item_type, a.item_name = twin.item_type, twin.item_name
            a.opts.update({k: twin.opts[k] for k in ('noitem', 'renamed') if k in twin.opts})
    for x in schema.texts:
        declare(x.name, 'text', x, x.line)
        x.xml = x.xml or x.name
        x.imported = None
        if x.opts.get('of') not in TEXT_BASES or x.body:
            schema.fail(x.line, 'text %s: needs "of string" or "of WideString" and no body' % x.name)
    for t in schema.types:
        declare(t.name, 'type', t, t.line)
        if not t.xml:
            schema.fail(t.line, 'type %s: no xml name' % t.name)
        t.element = t.opts.get('element')
        t.base = t.opts.get('base')
        if t.element:
            declare(t.element, 'element class', t, t.line)

    for d in schema.enums + schema.arrays + schema.types:
        d.imported = None if d.opts.get('twin') else schema.defs.get((d.ns, d.xml))
        if d.imported and d.imported[1].kind != d.kind:
            schema.fail(d.line, '%s %s: "%s" in @%s is a %s of %s' % (d.kind, d.name, d.xml, d.ns, d.imported[1].kind,
                                                                   d.imported[0].unit))

    type_by_name = {t.name: t for t in schema.types}
    enum_by_name = {e.name: e for e in schema.enums}
    array_by_name = {a.name: a for a in schema.arrays}
    schema.type_by_name, schema.enum_by_name, schema.array_by_name = type_by_name, enum_by_name, array_by_name

    # array items: a built-in, an enumeration or a type class (perhaps of a later issue's schema)
    for a in schema.arrays:
        it = a.item_type
        if it in ARRAY_BUILTINS:
            a.item_kind = 'builtin'
        elif it in enum_by_name:
            a.item_kind = 'enum'
        elif it in type_by_name:
            a.item_kind = 'class'
            t = type_by_name[it]
            if t.ns != a.ns or (t.xml != a.item_name and not a.opts.get('renamed')):
                schema.fail(a.line, 'array %s: item type %s is "%s" in @%s, not "%s" in @%s'
                            % (a.name, it, t.xml, t.ns, a.item_name, a.ns))
        elif it in names:
            schema.fail(a.line, 'array %s: item type %s is not a type class, enumeration or built-in' % (a.name, it))
        else:
            check_identifier(schema, a.line, 'array %s, item type' % a.name, it)
            a.item_kind = 'forward'

    # bases first
    for t in schema.types:
        if t.base and t.base not in type_by_name:
            schema.fail(t.line, 'type %s: unknown base %s' % (t.name, t.base))
        seen, b = {t.name}, t.base
        while b:
            if b in seen:
                schema.fail(t.line, 'type %s: its bases form a cycle' % t.name)
            seen.add(b)
            b = type_by_name[b].base

    for t in schema.types:
        t.elements = []
        body = t.body
        if t.opts.get('shape'):
            shape = schema.shapes.get(t.opts['shape'])
            if shape is None:
                schema.fail(t.line, 'type %s: unknown shape %s' % (t.name, t.opts['shape']))
            if t.body or 'payload' not in t.opts:
                schema.fail(t.line, 'type %s: a shaped type gives its payload and no elements' % t.name)
            body = [(line, shaped(schema, t, line, toks)) for line, toks in shape.body]
        for line, toks in body:
            if len(toks) < 2:
                schema.fail(line, 'type %s: an element needs a name and a type' % t.name)
            name, type_ = toks[0], toks[1]
            flags, items, i = [], None, 2
            while i < len(toks):
                w = toks[i].rstrip(',')
                if w in ('items', 'item'):
                    if i + 1 >= len(toks):
                        schema.fail(line, 'type %s, element %s: items needs a name' % (t.name, name))
                    items = toks[i + 1]
                    i += 1
                elif w in FLAG_WORDS:
                    flags.append(w)
                else:
                    schema.fail(line, 'type %s, element %s: unknown flag "%s"' % (t.name, name, w))
                i += 1
            t.elements.append(Element(t, name, type_, flags, items, line))

    type_decls = {t.name: t for t in schema.types}
    for t in schema.types:
        if t.opts.get('twin'):
            twin = twin_of(schema, t, type_decls)
            if t.body or t.element or any(k in t.opts for k in ('base', 'tableorder', 'shape', 'payload')):
                schema.fail(t.line, 'type %s: a twin takes the elements of %s and says none of its own'
                            % (t.name, twin.name))
            t.base = twin.base
            t.opts['tableorder'] = True  # in its twin's order, checked there
            t.elements = [Element(t, el.name, el.type, el.flags, el.items, el.line) for el in twin.elements]

    for t in schema.types:
        own = set()
        for el in all_elements(schema, t):
            if el.name in own:
                schema.fail(el.line, 'type %s, element %s: duplicate element' % (t.name, el.name))
            own.add(el.name)
        for el in t.elements:
            check_element(schema, t, el, own)
        if not t.opts.get('tableorder'):
            names_ = [el.name for el in t.elements]
            for prev, el in zip(t.elements, t.elements[1:]):
                if el.name < prev.name:
                    schema.fail(el.line, 'type %s, element %s: out of name order (after %s)' % (t.name, el.name, prev.name))

    # one (namespace, XML name), one definition
    pairs = {}
    for d in schema.enums + schema.arrays + schema.types + schema.texts:
        if d.opts.get('twin'):
            continue  # a second name of its twin's definition
        key = (d.ns, d.xml)
        if key in pairs:
            other = pairs[key]
            if d.kind == 'type' and other.kind == 'type' and signature(schema, d) != signature(schema, other):
                schema.fail(d.line, 'type %s, element %s: "%s" in @%s is already defined by %s with other elements'
                            % (d.name, first_difference(schema, d, other), d.xml, d.ns, other.name))
            schema.fail(d.line, '%s %s: "%s" in @%s is already defined by %s' % (d.kind, d.name, d.xml, d.ns, other.name))
        pairs[key] = d

    for d in schema.enums + schema.arrays + schema.types:
        if d.imported:
            check_transcription(schema, d)

    if schema.complete:
        for a in schema.arrays:
            if a.item_kind == 'forward':
                schema.fail(a.line, 'array %s: item type %s is not defined' % (a.name, a.item_type))
    for p in schema.ports:
        resolve_port(schema, p)
    check_register(schema)


PARAM_BUILTINS = {'int': ('Integer', 'qint32'), 'string': ('String', 'const QString &'),
                  'boolean': ('Boolean', 'bool'), 'decimal': ('Decimal', 'const ::kf::soap::TXSDecimal &'),
                  'dateTime': ('DateTime', 'const ::kf::soap::TXSDateTime &'),
                  'WideString': ('WideString', 'const QString &'), 'SmallInt': ('SmallInt', 'qint16'),
                  'Byte': ('Byte', 'quint8'), 'Int64': ('Int64', 'qint64'), 'Double': ('Double', 'double'),
                  'Variant': ('Variant', 'const ::kf::soap::TVariant &')}
# Results that are no record: the word 'none' (the operation returns nothing) or a built-in value
RESULT_BUILTINS = {'none': 'void', 'string': 'QString', 'WideString': 'QString', 'int': 'qint32',
                   'boolean': 'bool', 'SmallInt': 'qint16', 'Byte': 'quint8', 'Int64': 'qint64',
                   'Double': 'double', 'Variant': '::kf::soap::TVariant'}
# Parameter marks: how the parameter is registered, or its direction (in-out and out parameters are
# references of the interface)
PARAM_MARKS = ('plain', 'notnillable', 'inout', 'out')
ENCODINGS = ('utf-8', 'UTF-8', 'ISO-8859-1', 'none')
# Operation information a port registers: each operation's result name and parameters ('default'),
# nothing ('none'), or the return element "return" with unqualified parameters ('unqualified')
INFO_FORMS = ('default', 'none', 'unqualified')


def type_key(schema, name):
    """What a type name of the schema stands for: a built-in word, or the kind and pair it names."""
    if name in BUILTINS or name in ARRAY_BUILTINS:
        return name
    kind, d = schema.names.get(name, (None, None))
    if d is None:
        return name
    return (kind, d.ns, d.xml)


def key_text(key):
    return key if isinstance(key, str) else '"%s" in @%s' % (key[2], key[1])


def check_transcription(schema, d):
    """A declaration whose pair an imported schema defines must say what the definition says."""
    owner, od = d.imported
    where = '%s %s' % (d.kind, d.name)
    def differs(what):
        schema.fail(d.line, '%s: %s; "%s" in @%s is defined by %s (%s)' % (where, what, d.xml, d.ns, owner.unit, od.name))
    if d.kind == 'enum':
        mine, theirs = [w for _, w in d.members], [w for _, w in od.members]
        for i, (a, b) in enumerate(zip(mine, theirs)):
            if a != b:
                differs('member %d is %s, not %s' % (i, a, b))
        if len(mine) != len(theirs):
            differs('%d members, not %d' % (len(mine), len(theirs)))
    elif d.kind == 'array':
        a, b = type_key(schema, d.item_type), type_key(owner, od.item_type)
        if a != b:
            differs('item type %s, not %s' % (key_text(a), key_text(b)))
        if d.item_name != od.item_name:
            differs('item name %s, not %s' % (d.item_name, od.item_name))
    else:
        if bool(d.element) != bool(od.element):
            differs('an element class %s' % ('where the definition has none' if d.element else 'is missing'))
        mine = [(el, type_key(schema, el.type)) for el in all_elements(schema, d)]
        theirs = [(el, type_key(owner, el.type)) for el in all_elements(owner, od)]
        for (x, xk), (y, yk) in zip(mine, theirs):
            w = 'type %s, element %s' % (d.name, x.name)
            if x.name != y.name:
                schema.fail(x.line, '%s: the definition has %s here; "%s" in @%s is defined by %s (%s)'
                            % (w, y.name, d.xml, d.ns, owner.unit, od.name))
            for what, a, b in (('type', key_text(xk), key_text(yk)),
                               ('flags', ' '.join(sorted(x.flags)), ' '.join(sorted(y.flags))),
                               ('item name', x.items, y.items)):
                if a != b:
                    schema.fail(x.line, '%s: %s %s, not %s; "%s" in @%s is defined by %s (%s)'
                                % (w, what, a, b, d.xml, d.ns, owner.unit, od.name))
        if len(mine) != len(theirs):
            extra = mine[len(theirs)][0].name if len(mine) > len(theirs) else theirs[len(mine)][0].name
            schema.fail(d.line, 'type %s, element %s: %s; "%s" in @%s is defined by %s (%s)'
                        % (d.name, extra, 'not in the definition' if len(mine) > len(theirs) else 'missing',
                           d.xml, d.ns, owner.unit, od.name))


def resolve_port(schema, p):
    check_identifier(schema, p.line, 'port', p.name)
    if p.name in schema.names:
        schema.fail(p.line, 'port %s: the name is already declared' % p.name)
    schema.names[p.name] = ('port', p)
    if 'guid' not in p.opts:
        schema.fail(p.line, 'port %s: no guid' % p.name)
    if p.opts.get('style', 'document') != 'document':
        schema.fail(p.line, 'port %s: unknown style %s' % (p.name, p.opts['style']))
    if p.opts.get('encoding', 'utf-8') not in ENCODINGS:
        schema.fail(p.line, 'port %s: unknown encoding "%s" (one of %s)' % (p.name, p.opts['encoding'], ', '.join(ENCODINGS)))
    if p.opts.get('info', 'default') not in INFO_FORMS:
        schema.fail(p.line, 'port %s: unknown operation information "%s" (one of %s)'
                    % (p.name, p.opts['info'], ', '.join(INFO_FORMS)))
    p.info = p.opts.get('info', 'default')
    p.operations = []
    for line, toks in p.body:
        if len(toks) >= 3 and toks[1] == '->':
            op = {'name': toks[0], 'result': toks[2], 'params': [], 'line': line}
            check_identifier(schema, line, 'port %s, operation' % p.name, op['name'])
            if any(o['name'] == op['name'] for o in p.operations):
                schema.fail(line, 'port %s, operation %s: declared twice' % (p.name, op['name']))
            result_kind = schema.names.get(op['result'], (None,))[0]
            if op['result'] not in RESULT_BUILTINS and result_kind not in ('type', 'element class', 'array', 'text'):
                schema.fail(line, 'port %s, operation %s: unknown result kind %s' % (p.name, op['name'], op['result']))
            if p.info == 'default' and result_kind != 'type':
                schema.fail(line, 'port %s, operation %s: a result %s has no registered result element; '
                            'say the port\'s "info"' % (p.name, op['name'], op['result']))
            p.operations.append(op)
            rest = toks[3:]
        elif p.operations:
            op, rest = p.operations[-1], toks
        else:
            schema.fail(line, 'port %s: a parameter before any operation' % p.name)
        for t in rest:
            parts = t.split(':')
            if len(parts) not in (2, 3):
                schema.fail(line, 'port %s, operation %s: cannot read parameter "%s"' % (p.name, op['name'], t))
            if len(parts) == 3 and parts[2] not in PARAM_MARKS:
                schema.fail(line, 'port %s, operation %s, parameter %s: unknown parameter direction "%s" (one of %s)'
                            % (p.name, op['name'], parts[0], parts[2], ', '.join(PARAM_MARKS)))
            name, type_ = parts[0], parts[1]
            mark = parts[2] if len(parts) == 3 else ''
            where = 'port %s, operation %s, parameter %s' % (p.name, op['name'], name)
            check_identifier(schema, line, where, name)
            if any(q['name'] == name for q in op['params']):
                schema.fail(line, '%s: declared twice' % where)
            if type_ not in PARAM_BUILTINS and schema.names.get(type_, (None,))[0] not in ('type', 'array', 'enum'):
                schema.fail(line, '%s: unknown type %s' % (where, type_))
            op['params'].append({'name': name, 'type': type_, 'mark': mark})


def twin_of(schema, d, decls):
    """The declaration whose definition a twin carries a second name of: one of the schema's own,
    under the same XML name and namespace."""
    twin = decls.get(d.opts['twin'])
    if twin is None or twin is d:
        schema.fail(d.line, '%s %s: twin %s is no %s of this schema' % (d.kind, d.name, d.opts['twin'], d.kind))
    if twin.opts.get('twin'):
        schema.fail(d.line, '%s %s: twin %s is itself a twin; name %s' % (d.kind, d.name, twin.name, twin.opts['twin']))
    if (d.ns, d.xml) != (twin.ns, twin.xml):
        schema.fail(d.line, '%s %s: a twin carries the XML name and namespace of %s ("%s" in @%s), not "%s" in @%s'
                    % (d.kind, d.name, twin.name, twin.xml, twin.ns, d.xml, d.ns))
    return twin


def shaped(schema, t, line, toks):
    if toks[1:2] != ['*']:
        return toks
    payload = t.opts['payload']
    kind = element_kind(schema, payload)
    if kind is None:
        schema.fail(line, 'type %s, element %s: unknown type %s' % (t.name, toks[0], payload))
    out = [toks[0], payload] + toks[2:]
    if kind not in ('Integer', 'Boolean', 'Enumeration'):
        out.append('nillable')
    probe = Element(t, toks[0], payload, [], None, line)
    if is_owned(schema, probe):
        out.append('owned')
    if kind == 'Array':
        out += ['items', schema.array_by_name[payload].item_name]
    return out


def all_elements(schema, t):
    chain = []
    while t:
        chain.insert(0, t)
        t = schema.type_by_name.get(t.base) if t.base else None
    return [el for c in chain for el in c.elements]


def signature(schema, t):
    return [(el.name, el.type, tuple(sorted(el.flags)), el.items) for el in all_elements(schema, t)]


def first_difference(schema, a, b):
    sa, sb = signature(schema, a), signature(schema, b)
    for x, y in zip(sa, sb):
        if x != y:
            return x[0]
    longer = sa if len(sa) > len(sb) else sb
    return longer[min(len(sa), len(sb))][0]


def element_kind(schema, type_):
    if type_ in BUILTINS:
        return BUILTINS[type_][0]
    kind = schema.names.get(type_, (None,))[0]
    return {'enum': 'Enumeration', 'array': 'Array', 'type': 'Object'}.get(kind)


def is_owned(schema, el):
    kind = element_kind(schema, el.type)
    if kind in ('Decimal', 'DateTime', 'Object'):
        return True
    if kind == 'Array':
        return schema.array_by_name[el.type].item_kind in ('class', 'forward')
    return False


def check_element(schema, t, el, own):
    where = 'type %s, element %s' % (t.name, el.name)
    check_identifier(schema, el.line, where, el.name)
    if el.name in RESERVED_MEMBERS or el.name == t.name or el.name == t.element:
        schema.fail(el.line, '%s: the name is taken by the class itself' % where)
    if 'Set' + el.name in own or el.name + '_Specified' in own:
        schema.fail(el.line, '%s: its accessors would clash with another element' % where)
    kind = element_kind(schema, el.type)
    if kind is None:
        schema.fail(el.line, '%s: unknown type %s' % (where, el.type))
    if 'required' in el.flags and 'optional' in el.flags:
        schema.fail(el.line, '%s: both required and optional' % where)
    if not ({'required', 'optional', 'nillable'} & set(el.flags)):
        schema.fail(el.line, '%s: say optional, nillable or required' % where)
    if kind == 'Array':
        a = schema.array_by_name[el.type]
        if el.items is None:
            schema.fail(el.line, '%s: array element without an item name (say "items none" where it has none)' % where)
        if el.items != a.item_name and el.items != 'none':
            schema.fail(el.line, '%s: item name %s, but the items of %s are named %s' % (where, el.items, a.name, a.item_name))
    elif el.items is not None:
        schema.fail(el.line, '%s: an item name on an element that is not an array' % where)
    if kind == 'XMLDocument' and 'owned' in el.flags:
        schema.fail(el.line, '%s: a document is shared by its holders, never owned' % where)
    if ('owned' in el.flags) != is_owned(schema, el):
        schema.fail(el.line, '%s: %s' % (where, 'owned, but its type holds no object' if 'owned' in el.flags
                                         else 'its type holds objects, so it is owned'))


def check_register(schema):
    decl = getattr(schema, 'register_decl', None)
    entries = [(line, t) for line, toks in (decl.body if decl else []) for t in toks]
    done = {}
    order = []
    for line, entry in entries:
        name, _, suffix = entry.partition('.')
        if suffix and suffix != 'items':
            schema.fail(line, 'register %s: unknown entry' % entry)
        kind = schema.names.get(name, (None,))[0]
        if kind is None:
            schema.fail(line, 'register %s: unknown type' % entry)
        if entry in done:
            schema.fail(line, 'register %s: registered twice' % entry)
        if suffix:
            if kind != 'type':
                schema.fail(line, 'register %s: only a type class has item names' % entry)
            t = schema.type_by_name[name]
            arrays = [el for el in t.elements if element_kind(schema, el.type) == 'Array' and el.items != 'none']
            if not arrays:
                schema.fail(line, 'register %s: type %s has no array element' % (entry, name))
            if name not in done:
                schema.fail(line, 'register %s: type %s, element %s: item names before their type class'
                            % (entry, name, arrays[0].name))
        elif kind == 'element class':
            t = schema.names[name][1]
            arrays = [el for el in t.elements if element_kind(schema, el.type) == 'Array' and el.items != 'none']
            if t.name not in done:
                schema.fail(line, 'register %s: element class before its type class %s' % (name, t.name))
            if arrays and t.name + '.items' not in done and not done[t.name].get('auto_items'):
                schema.fail(line, 'register %s: element class before the item names of %s, element %s'
                            % (name, t.name, arrays[0].name))
        done[entry] = {'line': line}
        order.append(entry)
        if kind == 'type' and not suffix:
            t = schema.type_by_name[name]
            has_arrays = any(element_kind(schema, el.type) == 'Array' and el.items != 'none' for el in t.elements)
            later = any(e == name + '.items' for _, e in entries)
            if has_arrays and not later:
                done[entry]['auto_items'] = True
                order.append(name + '.items')
    def closed(line, where, name):
        if name in schema.names and schema.names[name][0] in ('enum', 'array', 'type', 'element class') and name not in done:
            schema.fail(line, '%s: its type %s is not in the unit\'s registration list' % (where, name))
    for entry in order:
        kind, d = schema.names[entry.partition('.')[0]]
        if kind == 'type' and '.' not in entry:
            for el in d.elements:
                closed(el.line, 'type %s, element %s' % (d.name, el.name), el.type)
            if d.base:
                closed(d.line, 'type %s, base' % d.name, d.base)
        elif kind == 'array' and d.item_kind in ('class', 'enum'):
            closed(d.line, 'array %s, item type' % d.name, d.item_type)
    for p in schema.ports:
        for op in p.operations:
            closed(op['line'], 'port %s, operation %s, result' % (p.name, op['name']), op['result'])
            for a in op['params']:
                closed(op['line'], 'port %s, operation %s, parameter %s' % (p.name, op['name'], a['name']), a['type'])
    for d in schema.enums + schema.arrays + schema.types + schema.texts:
        if d.name not in done:
            schema.fail(d.line, '%s %s: not in the registration list' % (d.kind, d.name))
        if d.kind == 'type' and d.element and d.element not in done:
            schema.fail(d.line, 'type %s: its element class %s is not in the registration list' % (d.name, d.element))
    schema.order = order


# ---------------------------------------------------------------------------------------- output

def target(schema, name):
    """The schema that defines what the name stands for, and its name there."""
    kind, d = schema.names.get(name, (None, None))
    if d is None or not getattr(d, 'imported', None):
        return schema, name
    owner, od = d.imported
    return owner, (od.element if kind == 'element class' else od.name)


def q(schema, name):
    owner, n = target(schema, name)
    return '::kf::soap::%s::%s' % (owner.cpp_namespace, n)


def ref(schema, name):
    """The name as the unit's generated code writes it: its own definitions bare, imported ones
    qualified by the defining schema's namespace."""
    owner, n = target(schema, name)
    return n if owner is schema else '::kf::soap::%s::%s' % (owner.cpp_namespace, n)


def cname(schema, name):
    """The client name a description carries: the defining schema's."""
    return target(schema, name)[1]


def local(schema, decls):
    return [d for d in decls if not d.imported]


# The outside services whose hosts are ours to fix: @NS word -> constant of Namespaces.h
HOST_NAMESPACES = {'tripmonitoring': 'kTripMonitoringNamespace', 'traceability': 'kTraceabilityNamespace',
                   'card': 'kCardServiceNamespace'}


def plain_ns(ns):
    """A namespace that UnitNamespace's table of paths can give."""
    return not (ns == 'default' or ns.startswith('urn:') or ns in HOST_NAMESPACES)


def ns_expr(ns):
    if ns.startswith('urn:'):
        return 'QStringLiteral("%s")' % ns
    if ns in HOST_NAMESPACES:
        return 'QString::fromLatin1(::kf::soap::%s)' % HOST_NAMESPACES[ns]
    if ns == 'default':
        return 'QString::fromLatin1(::kf::soap::kDefaultNamespace)'
    if ns == 'arrays':
        return 'QString::fromLatin1(::kf::soap::kSerializationArrays)'
    if ns == 'message':
        return 'QString::fromLatin1(::kf::soap::kMessageNamespace)'
    if ns.endswith('+customer'):
        return '::kf::soap::CustomerNamespace("%s")' % ns[:-len('+customer')]
    return '::kf::soap::ContractNamespace("%s")' % ns


def cstr(text):
    out = []
    for b in text.encode('utf-8'):
        if b < 0x80 and chr(b) not in '"\\':
            out.append(chr(b))
        else:
            out.append('\\x%02x""' % b)
    return '"%s"' % ''.join(out)


def banner(schema, comment='//'):
    return '%s generated by tools/soapgen/soapgen.py from %s; do not edit\n' % (comment, schema.rel_path)


def field_type(schema, el):
    kind = element_kind(schema, el.type)
    if el.type in BUILTINS:
        cpp = BUILTINS[el.type][1]
        return 'std::unique_ptr<%s>' % cpp if kind in ('Decimal', 'DateTime') else cpp
    if kind == 'Object':
        return 'std::unique_ptr<%s>' % q(schema, el.type)
    return q(schema, el.type)


def flag_value(el):
    v = 0
    for f in el.flags:
        v |= FLAG_BITS.get(f, 0)
    return v


def gen_enums_h(schema):
    out = [banner(schema), '#pragma once\n', '#include "platform/soap/TypeInfo.h"\n', '',
           'namespace kf::soap::%s {\n' % schema.cpp_namespace]
    for e in local(schema, schema.enums):
        out.append('enum class %s : int { %s };' % (e.name, ', '.join(i for i, _ in e.members)))
        out.append('const ::kf::soap::EnumInfo &%s_Info();\n' % e.name)
    for x in schema.texts:
        out.append('// A text type of its own, registered under its name.')
        out.append('using %s = QString;' % x.name)
        out.append('const ::kf::soap::TextInfo &%s_Info();\n' % x.name)
    out.append('} // namespace kf::soap::%s' % schema.cpp_namespace)
    return '\n'.join(out) + '\n'


def gen_enums_cpp(schema, base):
    out = [banner(schema), '#include "%s"\n' % base.replace('Enums', 'Enums.h'),
           'namespace kf::soap::%s {\n' % schema.cpp_namespace]
    for e in local(schema, schema.enums):
        out.append('const ::kf::soap::EnumInfo &%s_Info() {' % e.name)
        out.append('    static const ::kf::soap::EnumMember members[] = {')
        for ident, wire in e.members:
            out.append('        {"%s", %s},' % (ident, cstr(wire)))
        out.append('    };')
        out.append('    static const ::kf::soap::EnumInfo info{{::kf::soap::TypeKind::Enumeration, "%s"}, members};' % e.name)
        out.append('    return info;')
        out.append('}\n')
    for x in schema.texts:
        out.append('const ::kf::soap::TextInfo &%s_Info() {' % x.name)
        out.append('    static const ::kf::soap::TextInfo info{{::kf::soap::TypeKind::Text, "%s"}, ::kf::soap::ValueKind::%s};'
                   % (x.name, TEXT_BASES[x.opts['of']]))
        out.append('    return info;')
        out.append('}\n')
    out.append('} // namespace kf::soap::%s' % schema.cpp_namespace)
    return '\n'.join(out) + '\n'


def array_cpp(schema, a):
    if a.item_kind == 'builtin':
        return '::kf::soap::TValueArray<%s>' % ARRAY_BUILTINS[a.item_type][1]
    if a.item_kind == 'enum':
        return '::kf::soap::TValueArray<%s>' % q(schema, a.item_type)
    return '::kf::soap::TObjectArray<%s>' % q(schema, a.item_type)



def gen_arrays_h(schema, prefix):
    out = [banner(schema), '#pragma once\n', '#include "platform/soap/Remotable.h"',
           '#include "%sEnums.h"' % prefix]
    for imported in schema.direct_imports:
        out.append('#include "%sTypes.h"' % (imported.include_prefix + imported.unit))
    out[-1] += '\n'
    out.append('namespace kf::soap::%s {\n' % schema.cpp_namespace)
    aliases = [d for d in schema.enums + schema.arrays if d.imported]
    if aliases:
        out.append('// The enumerations and arrays the unit shares with the schemas it imports, by its own names.')
        for d in aliases:
            out.append('using %s = %s;' % (d.name, q(schema, d.name)))
        out.append('')
    items = sorted({a.item_type for a in local(schema, schema.arrays) if a.item_kind in ('class', 'forward')
                    and target(schema, a.item_type)[0] is schema})
    if items:
        out.append('// The item types, declared with their own records.')
        for name in items:
            out.append('class %s;' % name)
        out.append('')
    for a in local(schema, schema.arrays):
        if a.opts.get('twin'):
            out.append('// %s under its XML name, with a type description of its own.' % a.opts['twin'])
            out.append('using %s = %s;' % (a.name, a.opts['twin']))
        else:
            out.append('using %s = %s;' % (a.name, array_cpp(schema, a)))
        out.append('const ::kf::soap::ArrayInfo &%s_Info();\n' % a.name)
    out.append('} // namespace kf::soap::%s' % schema.cpp_namespace)
    return '\n'.join(out) + '\n'


def gen_arrays_cpp(schema, prefix):
    out = [banner(schema), '#include "%sArrays.h"\n' % prefix, 'namespace kf::soap::%s {\n' % schema.cpp_namespace]
    for a in local(schema, schema.arrays):
        if a.item_kind == 'builtin':
            kind, item_ns = ARRAY_BUILTINS[a.item_type][0], ''
        elif a.item_kind == 'enum':
            kind, item_ns = 'Enumeration', schema.enum_by_name[a.item_type].ns
        else:
            kind, item_ns = 'Object', a.ns
        out.append('const ::kf::soap::ArrayInfo &%s_Info() {' % a.name)
        out.append('    static const ::kf::soap::ArrayInfo info{{::kf::soap::TypeKind::Array, "%s"}, '
                   '::kf::soap::ValueKind::%s, "%s", "%s", "%s"};' % (a.name, kind, cname(schema, a.item_type),
                                                                     a.item_name or '', item_ns))
        out.append('    return info;')
        out.append('}\n')
    out.append('} // namespace kf::soap::%s' % schema.cpp_namespace)
    return '\n'.join(out) + '\n'


def ordered_types(schema):
    done, out = set(), []
    def visit(t):
        if t.name in done:
            return
        if t.base:
            visit(schema.type_by_name[t.base])
        done.add(t.name)
        out.append(t)
    for t in local(schema, schema.types):
        visit(t)
    return out


def gen_types_h(schema, prefix):
    documents = any(element_kind(schema, el.type) == 'XMLDocument' for t in local(schema, schema.types) for el in t.elements)
    out = [banner(schema), '#pragma once\n', '#include "platform/soap/Remotable.h"'] + (
           ['#include "platform/soap/XMLDocument.h"'] if documents else []) + [
           '#include "%sArrays.h"' % prefix, '#include "%sEnums.h"\n' % prefix,
           '#include <memory>\n', 'namespace kf::soap::%s {\n' % schema.cpp_namespace]
    for t in local(schema, schema.types):
        out.append('class %s;' % t.name)
    out.append('')
    aliases = [t for t in schema.types if t.imported]
    if aliases:
        out.append('// The contracts the unit shares with the schemas it imports, by its own class names.')
        for t in aliases:
            out.append('using %s = %s;' % (t.name, q(schema, t.name)))
            if t.element:
                out.append('using %s = %s;' % (t.element, q(schema, t.element)))
        out.append('')
    for t in ordered_types(schema):
        base = q(schema, t.base) if t.base else '::kf::soap::TRemotable'
        if t.opts.get('twin'):
            out.append('// The contract of %s, in a class of its own.' % t.opts['twin'])
        out.append('class %s : public %s {' % (t.name, base))
        out.append('public:')
        out.append('    %s();' % t.name)
        out.append('    ~%s() override;' % t.name)
        out.append('    static const ::kf::soap::ClassInfo &staticClassInfo();')
        out.append('    const ::kf::soap::ClassInfo *classInfo() const override { return &staticClassInfo(); }')
        for el in t.elements:
            kind = element_kind(schema, el.type)
            ft = field_type(schema, el)
            out.append('')
            if kind in ('Object', 'Decimal', 'DateTime'):
                pointee = ft[len('std::unique_ptr<'):-1]
                out.append('    %s *%s() const { return F%s.get(); }' % (pointee, el.name, el.name))
                out.append('    // Takes ownership of Value; hands back the object it replaces.')
                out.append('    %s Set%s(%s Value);' % (ft, el.name, ft))
            elif kind == 'Array' and schema.array_by_name[el.type].item_kind in ('class', 'forward'):
                out.append('    const %s &%s() const { return F%s; }' % (ft, el.name, el.name))
                out.append('    // Takes ownership of the items; hands back the array it replaces.')
                out.append('    %s Set%s(%s Value);' % (ft, el.name, ft))
            elif kind in ('Array', 'String', 'WideString', 'Variant', 'XMLDocument'):
                out.append('    const %s &%s() const { return F%s; }' % (ft, el.name, el.name))
                if kind == 'XMLDocument':
                    out.append('    // Keeps a reference to the document; releases the one it held.')
                out.append('    void Set%s(%s Value);' % (el.name, ft))
            else:
                out.append('    %s %s() const { return F%s; }' % (ft, el.name, el.name))
                out.append('    void Set%s(%s Value);' % (el.name, ft))
            if 'optional' in el.flags:
                out.append('    bool %s_Specified() const { return F%s_Specified; }' % (el.name, el.name))
        out.append('')
        out.append('private:')
        for el in t.elements:
            kind = element_kind(schema, el.type)
            init = {'Integer': ' = 0', 'SmallInt': ' = 0', 'Byte': ' = 0', 'Int64': ' = 0', 'Double': ' = 0',
                    'Boolean': ' = false', 'Enumeration': '{}'}.get(kind, '')
            out.append('    %s F%s%s;' % (field_type(schema, el), el.name, init))
            if 'optional' in el.flags:
                out.append('    bool F%s_Specified = false;' % el.name)
        out.append('};\n')
        if t.element:
            out.append('// The global element "%s".' % t.xml)
            out.append('class %s : public %s {' % (t.element, q(schema, t.name)))
            out.append('public:')
            out.append('    static const ::kf::soap::ClassInfo &staticClassInfo();')
            out.append('    const ::kf::soap::ClassInfo *classInfo() const override { return &staticClassInfo(); }')
            out.append('};\n')
    out.append('} // namespace kf::soap::%s' % schema.cpp_namespace)
    return '\n'.join(out) + '\n'


def gen_types_cpp(schema, prefix):
    out = [banner(schema), '#include "%sTypes.h"\n' % prefix, 'namespace kf::soap::%s {\n' % schema.cpp_namespace,
           'namespace {\n', '[[maybe_unused]] bool alwaysStored(const ::kf::soap::TRemotable &) { return true; }\n',
           'template <class T> std::unique_ptr<::kf::soap::TRemotable> create() { return std::make_unique<T>(); }\n',
           '} // namespace\n']
    for t in ordered_types(schema):
        out.append('%s::%s() = default;' % (t.name, t.name))
        out.append('%s::~%s() = default;\n' % (t.name, t.name))
        for el in t.elements:
            kind = element_kind(schema, el.type)
            ft = field_type(schema, el)
            mark = ('\n    F%s_Specified = true;' % el.name) if 'optional' in el.flags else ''
            if kind in ('Object', 'Decimal', 'DateTime'):
                out.append('%s %s::Set%s(%s Value) {\n    auto replaced = replace(F%s, std::move(Value));%s\n    return replaced;\n}\n'
                           % (ft, t.name, el.name, ft, el.name, mark))
            elif kind == 'Array' and schema.array_by_name[el.type].item_kind in ('class', 'forward'):
                out.append('%s %s::Set%s(%s Value) {\n    auto replaced = replaceArray(F%s, std::move(Value));%s\n    return replaced;\n}\n'
                           % (ft, t.name, el.name, ft, el.name, mark))
            elif kind in ('Array', 'String', 'WideString', 'Variant', 'XMLDocument'):
                out.append('void %s::Set%s(%s Value) {\n    F%s = std::move(Value);%s\n}\n' % (t.name, el.name, ft, el.name, mark))
            else:
                out.append('void %s::Set%s(%s Value) {\n    F%s = Value;%s\n}\n' % (t.name, el.name, ft, el.name, mark))
        out.append('const ::kf::soap::ClassInfo &%s::staticClassInfo() {' % t.name)
        if t.elements:
            out.append('    static const ::kf::soap::PropertyInfo properties[] = {')
            for el in t.elements:
                kind = element_kind(schema, el.type)
                type_info = '&%s_Info()' % ref(schema, el.type) if kind in ('Enumeration', 'Array') else 'nullptr'
                obj = ('[]() -> const ::kf::soap::ClassInfo * { return &%s::staticClassInfo(); }' % q(schema, el.type)
                       if kind == 'Object' else 'nullptr')
                stored = ('[](const ::kf::soap::TRemotable &o) { return static_cast<const %s &>(o).%s_Specified(); }'
                          % (t.name, el.name)) if 'optional' in el.flags else '&alwaysStored'
                items = '"%s"' % el.items if el.items and el.items != 'none' else 'nullptr'
                out.append('        {"%s", ::kf::soap::ValueKind::%s, "%s", %s, %s, %d, %s, %s},'
                           % (el.name, kind, cname(schema, el.type), type_info, obj, flag_value(el), items, stored))
            out.append('    };')
            props = 'properties'
        else:
            props = '{}'
        parent = '&%s::staticClassInfo()' % q(schema, t.base) if t.base else 'nullptr'
        out.append('    static const ::kf::soap::ClassInfo info{{::kf::soap::TypeKind::Class, "%s"}, %s, false, %s, &create<%s>};'
                   % (t.name, parent, props, t.name))
        out.append('    return info;')
        out.append('}\n')
        if t.element:
            out.append('const ::kf::soap::ClassInfo &%s::staticClassInfo() {' % t.element)
            out.append('    static const ::kf::soap::ClassInfo info{{::kf::soap::TypeKind::Class, "%s"}, '
                       '&%s::staticClassInfo(), true, {}, &create<%s>};' % (t.element, t.name, t.element))
            out.append('    return info;')
            out.append('}\n')
    out.append('} // namespace kf::soap::%s' % schema.cpp_namespace)
    return '\n'.join(out) + '\n'


def gen_schema_h(schema, prefix):
    out = [banner(schema), '#pragma once', '// The unit\'s types in registration order, and their registration.\n',
           '#include "%sTypes.h"\n' % prefix, '#include "platform/soap/TypeRegistry.h"\n',
           '#include <vector>\n'] + (['namespace kf::soap {\nclass TInvokableClassRegistry;\n}\n'] if schema.ports else []) + [
           'namespace kf::soap::%s {\n' % schema.cpp_namespace,
           'inline constexpr char kUnitName[] = "%s";\n' % schema.unit,
           'std::vector<const ::kf::soap::EnumInfo *> UnitEnumerations();',
           'std::vector<const ::kf::soap::ArrayInfo *> UnitArrays();',
           'std::vector<const ::kf::soap::ClassInfo *> UnitTypeClasses();',
           'std::vector<const ::kf::soap::ClassInfo *> UnitElementClasses();',
           '// The namespace of each enumeration, array and class, by client name.',
           'QString UnitNamespace(const char *name);\n',
           '// Every type and item name of the unit, in the unit\'s order.',
           'void RegisterUnitTypes(::kf::soap::TRemotableTypeRegistry &registry);\n',
           ] + ([
           '// The unit\'s ports, their operations and parameters, in the unit\'s order.',
           'void RegisterUnitPorts(::kf::soap::TInvokableClassRegistry &registry);\n',
           ] if schema.ports else []) + [
           '} // namespace kf::soap::%s' % schema.cpp_namespace]
    return '\n'.join(out) + '\n'


def gen_register_cpp(schema, prefix):
    out = [banner(schema), '#include "%sSchema.h"\n' % prefix, '#include "platform/soap/AttributeText.h"',
           '#include "platform/soap/Namespaces.h"\n', '#include <cstring>\n',
           'namespace kf::soap::%s {\n' % schema.cpp_namespace]
    ordered = [schema.names[e][1] for e in schema.order if '.' not in e and schema.names[e][0] != 'element class']
    def listing(fn, typ, items):
        out.append('std::vector<const ::kf::soap::%s *> %s() {' % (typ, fn))
        out.append('    return {')
        for i in items:
            out.append('        &%s,' % i)
        out.append('    };')
        out.append('}\n')
    listing('UnitEnumerations', 'EnumInfo', ['%s_Info()' % ref(schema, d.name) for d in ordered if d.kind == 'enum'])
    listing('UnitArrays', 'ArrayInfo', ['%s_Info()' % ref(schema, d.name) for d in ordered if d.kind == 'array'])
    listing('UnitTypeClasses', 'ClassInfo', ['%s::staticClassInfo()' % ref(schema, d.name) for d in ordered if d.kind == 'type'])
    listing('UnitElementClasses', 'ClassInfo', ['%s::staticClassInfo()' % ref(schema, e) for e in schema.order
                                                if '.' not in e and schema.names[e][0] == 'element class'])
    out.append('QString UnitNamespace(const char *name) {')
    named = schema.enums + schema.arrays + schema.types + schema.texts
    if not named or not all(plain_ns(d.ns) for d in named):
        if not named:
            out.append('    (void)name;')
        for d in named:
            for n in [d.name] + ([d.element] if d.kind == 'type' and d.element else []):
                out.append('    if (std::strcmp(name, "%s") == 0)' % n)
                out.append('        return %s;' % ns_expr(d.ns))
        out.append('    return {};')
        out.append('}\n')
    else:
        out.append('    struct Row { const char *name; const char *path; int root; };')
        out.append('    static const Row rows[] = {')
        for d in schema.enums + schema.arrays + schema.types:
            root = 2 if d.ns == 'arrays' else 3 if d.ns == 'message' else 1 if d.ns.endswith('+customer') else 0
            path = '' if d.ns in ('arrays', 'message') else d.ns.replace('+customer', '')
            out.append('        {"%s", "%s", %d},' % (d.name, path, root))
            if d.kind == 'type' and d.element:
                out.append('        {"%s", "%s", %d},' % (d.element, path, root))
        out.append('    };')
        out.append('    for (const Row &r : rows)')
        out.append('        if (std::strcmp(r.name, name) == 0)')
        if any(d.ns == 'message' for d in schema.enums + schema.arrays + schema.types):
            out.append('            return r.root == 3 ? QString::fromLatin1(::kf::soap::kMessageNamespace)')
            out.append('                 : r.root == 2 ? QString::fromLatin1(::kf::soap::kSerializationArrays)')
        else:
            out.append('            return r.root == 2 ? QString::fromLatin1(::kf::soap::kSerializationArrays)')
        out.append('                 : r.root == 1 ? ::kf::soap::CustomerNamespace(r.path) : ::kf::soap::ContractNamespace(r.path);')
        out.append('    return {};')
        out.append('}\n')
    out.append('void RegisterUnitTypes(::kf::soap::TRemotableTypeRegistry &registry) {')
    if not schema.order:
        out.append('    (void)registry; // a unit of a port alone')
    out.append('    const QString unit = QString::fromLatin1(kUnitName);')
    for entry in schema.order:
        name, _, suffix = entry.partition('.')
        kind, d = schema.names[name]
        if suffix:
            for el in d.elements:
                if element_kind(schema, el.type) == 'Array' and el.items != 'none':
                    out.append('    registry.RegisterExternalPropName(unit, %s::staticClassInfo(), QStringLiteral("%s"), '
                               '::kf::soap::AttributeText({{QStringLiteral("ArrayItemName"), QStringLiteral("%s")}}));'
                               % (ref(schema, d.name), el.name, el.items))
        elif kind in ('enum', 'array', 'text'):
            ext = ', QStringLiteral("%s")' % d.xml if d.xml != d.name else ''
            out.append('    registry.RegisterXSInfo(unit, %s_Info(), %s, QStringLiteral("%s")%s);'
                       % (ref(schema, d.name), ns_expr(d.ns), d.name, ext))
        else:
            ext = 'QStringLiteral("%s")' % d.xml if d.xml != name else 'QString()'
            out.append('    registry.RegisterXSClass(unit, %s::staticClassInfo(), %s, QStringLiteral("%s"), %s, '
                       'false, ::kf::soap::ocDefault);' % (ref(schema, name), ns_expr(d.ns), name, ext))
    out.append('}\n')
    out.append('} // namespace kf::soap::%s' % schema.cpp_namespace)
    return '\n'.join(out) + '\n'


def param_cpp(schema, param):
    t = param['type']
    if t in PARAM_BUILTINS:
        cpp = PARAM_BUILTINS[t][1]
    else:
        kind = schema.names[t][0]
        cpp = q(schema, t) if kind == 'enum' else 'const %s &' % q(schema, t)
    if param['mark'] in ('inout', 'out'):
        # sent and given back, or given back only: the caller's variable
        cpp = cpp[len('const '):] if cpp.startswith('const ') else cpp
        cpp = cpp if cpp.endswith('&') else cpp + ' &'
    return cpp


def result_cpp(schema, op):
    r = op['result']
    if r in RESULT_BUILTINS:
        return RESULT_BUILTINS[r]
    kind = schema.names[r][0]
    if kind in ('type', 'element class'):
        return 'std::unique_ptr<%s>' % q(schema, r)
    return q(schema, r)  # a text type, or an array whose objects go to the caller with it


RESULT_KINDS = {'string': 'String', 'WideString': 'WideString', 'int': 'Integer', 'boolean': 'Boolean',
                'SmallInt': 'SmallInt', 'Byte': 'Byte', 'Int64': 'Int64', 'Double': 'Double', 'Variant': 'Variant'}


def result_info(schema, op):
    """(has a result, value kind, type description, client type name, class) of an operation's result."""
    r = op['result']
    if r == 'none':
        return 'false', 'Object', 'nullptr', '', 'nullptr'
    if r in RESULT_KINDS:
        return 'true', RESULT_KINDS[r], 'nullptr', r, 'nullptr'
    kind, d = schema.names[r]
    if kind == 'text':
        return 'true', TEXT_BASES[d.opts['of']], '&%s_Info()' % ref(schema, r), cname(schema, r), 'nullptr'
    if kind == 'array':
        return 'true', 'Array', '&%s_Info()' % ref(schema, r), cname(schema, r), 'nullptr'
    return ('true', 'Object', 'nullptr', cname(schema, r),
            '[]() -> const ::kf::soap::ClassInfo * { return &%s::staticClassInfo(); }' % q(schema, r))


def param_kind(schema, t):
    if t in PARAM_BUILTINS:
        return PARAM_BUILTINS[t][0]
    return {'enum': 'Enumeration', 'array': 'Array', 'type': 'Object'}[schema.names[t][0]]


def gen_ports_h(schema, prefix):
    out = [banner(schema), '#pragma once\n', '#include "platform/soap/Invokable.h"',
           '#include "%sTypes.h"\n' % prefix, '#include <memory>\n', 'namespace kf::soap::%s {\n' % schema.cpp_namespace]
    for p in schema.ports:
        out.append('// Parameters are the caller\'s and stay so; each operation hands its result to the caller.')
        out.append('class %s : public ::kf::soap::IInvokable {' % p.name)
        out.append('public:')
        out.append('    static const ::kf::soap::InterfaceInfo &staticInterfaceInfo();\n')
        for op in p.operations:
            args = ', '.join('%s%s%s' % (param_cpp(schema, a), '' if param_cpp(schema, a).endswith('&') else ' ', a['name'])
                             for a in op['params'])
            out.append('    virtual %s %s(%s) = 0;' % (result_cpp(schema, op), op['name'], args))
        out.append('};\n')
    out.append('} // namespace kf::soap::%s' % schema.cpp_namespace)
    return '\n'.join(out) + '\n'


def gen_ports_cpp(schema, prefix):
    out = [banner(schema), '#include "%sPorts.h"' % prefix, '#include "%sSchema.h"\n' % prefix,
           '#include "platform/soap/AttributeText.h"', '#include "platform/soap/InvokeRegistry.h"',
           '#include "platform/soap/Namespaces.h"\n', 'namespace kf::soap::%s {\n' % schema.cpp_namespace]
    for p in schema.ports:
        out.append('const ::kf::soap::InterfaceInfo &%s::staticInterfaceInfo() {' % p.name)
        for i, op in enumerate(p.operations):
            if not op['params']:
                continue
            out.append('    static const ::kf::soap::ParamInfo params%d[] = {' % i)
            for a in op['params']:
                kind = param_kind(schema, a['type'])
                info = '&%s_Info()' % ref(schema, a['type']) if kind in ('Enumeration', 'Array') else 'nullptr'
                obj = ('[]() -> const ::kf::soap::ClassInfo * { return &%s::staticClassInfo(); }' % q(schema, a['type'])
                       if kind == 'Object' else 'nullptr')
                direction = {'inout': 'InOut', 'out': 'Out'}.get(a['mark'], 'In')
                out.append('        {"%s", ::kf::soap::ValueKind::%s, "%s", %s, %s, ::kf::soap::ParamDirection::%s},'
                           % (a['name'], kind, a['type'] if a['type'] in PARAM_BUILTINS else cname(schema, a['type']),
                              info, obj, direction))
            out.append('    };')
        out.append('    static const ::kf::soap::OperationInfo operations[] = {')
        for i, op in enumerate(p.operations):
            has, kind, tinfo, tname, cls = result_info(schema, op)
            out.append('        {"%s", %s, "%s", %s, %s, ::kf::soap::ValueKind::%s, %s},'
                       % (op['name'], 'params%d' % i if op['params'] else '{}', tname, cls, has, kind, tinfo))
        out.append('    };')
        out.append('    static const ::kf::soap::InterfaceInfo info{"%s", "%s", operations};' % (p.name, p.opts['guid']))
        out.append('    return info;')
        out.append('}\n')
    out.append('void RegisterUnitPorts(::kf::soap::TInvokableClassRegistry &registry) {')
    out.append('    const QString unit = QString::fromLatin1(kUnitName);')
    for p in schema.ports:
        out.append('    {')
        out.append('        const ::kf::soap::InterfaceInfo &info = %s::staticInterfaceInfo();' % p.name)
        out.append('        const QString ns = %s;' % ns_expr(p.ns))
        out.append('        registry.RegisterInterface(unit, info, ns, %s, QString(), QString());'
                   % ('QString()' if p.opts.get('encoding') == 'none' else 'QStringLiteral("%s")' % p.opts.get('encoding', 'utf-8')))
        if p.opts.get('action') == 'empty':
            out.append('        registry.RegisterDefaultSOAPAction(unit, info, QString());')
        elif 'action' in p.opts:
            out.append('        registry.RegisterDefaultSOAPAction(unit, info, ns + QStringLiteral("%s"));' % p.opts['action'])
        if p.opts.get('style') == 'document':
            out.append('        registry.RegisterInvokeOptions(unit, info, ::kf::soap::ioDocument);')
        for op in p.operations if p.info == 'unqualified' else []:
            n = op['name']
            out.append('        registry.RegisterMethodInfo(unit, info, QStringLiteral("%s"), QString(), '
                       '::kf::soap::AttributeText({{QStringLiteral("ReturnName"), QStringLiteral("return")}}), 9);' % n)
            for a in op['params']:
                if a['mark'] != 'plain':
                    out.append('        registry.RegisterParamInfo(unit, info, QStringLiteral("%s"), QStringLiteral("%s"), '
                               'QString(), QString(), 8);' % (n, a['name']))
            rd = schema.names.get(op['result'], (None, None))[1]
            item = getattr(rd, 'item_name', None)
            attr = ('::kf::soap::AttributeText({{QStringLiteral("ArrayItemName"), QStringLiteral("%s")}})' % item
                    if item else 'QString()')
            out.append('        registry.RegisterParamInfo(unit, info, QStringLiteral("%s"), QStringLiteral("return"), '
                       'QString(), %s, 8);' % (n, attr))
        for op in p.operations if p.info == 'default' else []:
            n = op['name']
            out.append('        registry.RegisterMethodInfo(unit, info, QStringLiteral("%s"), QString(), '
                       '::kf::soap::AttributeText({{QStringLiteral("ReturnName"), QStringLiteral("%sResult")}}), 5);' % (n, n))
            for a in op['params']:
                if a['mark'] == 'plain':
                    continue
                t = a['type']
                if t in PARAM_BUILTINS:
                    attr = 'QString()'
                else:
                    d = schema.names[t][1]
                    pairs = '{QStringLiteral("Namespace"), %s}' % ns_expr(d.ns)
                    if schema.names[t][0] == 'array' and d.item_name:
                        pairs += ', {QStringLiteral("ArrayItemName"), QStringLiteral("%s")}' % d.item_name
                    attr = '::kf::soap::AttributeText({%s})' % pairs
                out.append('        registry.RegisterParamInfo(unit, info, QStringLiteral("%s"), QStringLiteral("%s"), QString(), %s, %d);'
                           % (n, a['name'], attr, 0 if a['mark'] == 'notnillable' else 4))
            rd = schema.names[op['result']][1]
            out.append('        registry.RegisterParamInfo(unit, info, QStringLiteral("%s"), QStringLiteral("%sResult"), QString(), '
                       '::kf::soap::AttributeText({{QStringLiteral("Namespace"), %s}}), 4);' % (n, n, ns_expr(rd.ns)))
        out.append('    }')
    out.append('}\n')
    out.append('} // namespace kf::soap::%s' % schema.cpp_namespace)
    return '\n'.join(out) + '\n'


def generate(schema):
    prefix = schema.unit
    inc = schema.include_prefix
    files = {
        prefix + 'Enums.h': gen_enums_h(schema),
        prefix + 'Enums.cpp': gen_enums_cpp(schema, inc + prefix + 'Enums'),
        prefix + 'Arrays.h': gen_arrays_h(schema, inc + prefix),
        prefix + 'Arrays.cpp': gen_arrays_cpp(schema, inc + prefix),
        prefix + 'Types.h': gen_types_h(schema, inc + prefix),
        prefix + 'Types.cpp': gen_types_cpp(schema, inc + prefix),
        prefix + 'Schema.h': gen_schema_h(schema, inc + prefix),
        prefix + 'Register.cpp': gen_register_cpp(schema, inc + prefix),
    }
    if schema.ports:
        files[prefix + 'Ports.h'] = gen_ports_h(schema, inc + prefix)
        files[prefix + 'Ports.cpp'] = gen_ports_cpp(schema, inc + prefix)
    return files


def main(argv):
    check = '--check' in argv
    args = [a for a in argv if a != '--check']
    include = None
    if '--include' in args:
        i = args.index('--include')
        include = args[i + 1]
        del args[i:i + 2]
    if len(args) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    schema_path, outdir = args
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    try:
        schema = parse(schema_path)
    except SchemaError as e:
        print('schema error: %s' % e, file=sys.stderr)
        return 1
    schema.rel_path = os.path.relpath(os.path.abspath(schema_path), root)
    if include is None:
        rel_out = os.path.relpath(os.path.abspath(outdir), root)
        include = include_prefix(rel_out)
    schema.include_prefix = include
    try:
        files = generate(schema)
    except SchemaError as e:
        print('schema error: %s' % e, file=sys.stderr)
        return 1
    stale = []
    for name, text in sorted(files.items()):
        path = os.path.join(outdir, name)
        old = open(path, encoding='utf-8').read() if os.path.exists(path) else None
        if old != text:
            stale.append(path)
            if not check:
                os.makedirs(outdir, exist_ok=True)
                with open(path, 'w', encoding='utf-8') as f:
                    f.write(text)
    if check and stale:
        print('out of date (run tools/soapgen/soapgen.py %s %s): %s' % (schema_path, outdir, ' '.join(stale)),
              file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
