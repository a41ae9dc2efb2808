#!/usr/bin/env python3
"""Checks that the FOM modules under fom/ agree with the published modules wherever both define the same thing.

A real federation is created from the published RPR FOM 2.0 and NETN modules; an RTI refuses a module that
disagrees with them on a class, attribute or parameter both define, and a publisher encodes values by the
published data types. So for every element that one of our modules shares with the published set this compares:
the class tree (a class's place under its parent), attribute and parameter data types, transportation and order,
interaction transportation and order, and each data type's category, representation, encoding and members.

Usage: fom_agreement.py OUR_FOM_DIR PUBLISHED_FOM_DIR
Exit status 0 when everything agrees, 1 with one line per disagreement, 77 when PUBLISHED_FOM_DIR is missing.
"""
import os
import sys
import xml.etree.ElementTree as ET

NS = '{http://standards.ieee.org/IEEE1516-2010}'
PUBLISHED = ['RPR_FOM_v2.0_1516-2010.xml', 'NETN-BASE.xml', 'NETN-Physical.xml', 'NETN-MRM.xml', 'NETN-METOC.xml']
# What defines a data type, per category: the child elements compared (semantics and notes are free text).
TYPE_CATEGORIES = {
    'basicData': ['size', 'interpretation', 'endian', 'encoding'],
    'simpleData': ['representation', 'units', 'resolution', 'accuracy'],
    'enumeratedData': ['representation', 'enumerator'],
    'arrayData': ['dataType', 'cardinality', 'encoding'],
    'fixedRecordData': ['encoding', 'field'],
    'variantRecordData': ['discriminant', 'dataType', 'alternative', 'encoding'],
}


def text(element, tag):
    found = element.find(NS + tag)
    return (found.text or '').strip() if found is not None else None


def member_facts(element):
    """Name, type and position facts of a record field, enumerator or variant alternative."""
    facts = []
    for child in element:
        tag = child.tag[len(NS):]
        if tag in ('semantics',):
            continue
        if len(child):
            facts.append((tag, member_facts(child)))
        else:
            value = (child.text or '').strip()
            facts.append((tag, value))
    return tuple(facts)


def read_types(root):
    types = {}
    data_types = root.find(NS + 'dataTypes')
    if data_types is None:
        return types
    for group in data_types:
        for definition in group:
            category = definition.tag[len(NS):]
            name = text(definition, 'name')
            if name is None or category not in TYPE_CATEGORIES:
                continue
            facts = [category]
            for tag in TYPE_CATEGORIES[category]:
                for found in definition.findall(NS + tag):
                    facts.append((tag, member_facts(found) if len(found) else (found.text or '').strip()))
            types[name] = tuple(facts)
    return types


def read_classes(root, kind):
    """Maps each class's dotted path to its facts; leaf names map to the paths they appear under."""
    classes = {}
    container = root.find(NS + ('objects' if kind == 'objectClass' else 'interactions'))
    if container is None:
        return classes
    member_tag = 'attribute' if kind == 'objectClass' else 'parameter'

    def walk(element, prefix):
        name = text(element, 'name')
        path = prefix + '.' + name if prefix else name
        facts = classes.setdefault(path, {'members': {}, 'transportation': None, 'order': None})
        if kind == 'interactionClass':
            facts['transportation'] = text(element, 'transportation') or facts['transportation']
            facts['order'] = text(element, 'order') or facts['order']
        for member in element.findall(NS + member_tag):
            facts['members'][text(member, 'name')] = {
                'dataType': text(member, 'dataType'),
                'transportation': text(member, 'transportation'),
                'order': text(member, 'order'),
            }
        for child in element.findall(NS + kind):
            walk(child, path)

    for top in container.findall(NS + kind):
        walk(top, '')
    return classes


def read_module(path):
    root = ET.parse(path).getroot()
    return read_types(root), read_classes(root, 'objectClass'), read_classes(root, 'interactionClass')


def merge(modules):
    types, objects, interactions = {}, {}, {}
    for module_types, module_objects, module_interactions in modules:
        types.update(module_types)
        for merged, own in ((objects, module_objects), (interactions, module_interactions)):
            for path, facts in own.items():
                target = merged.setdefault(path, {'members': {}, 'transportation': None, 'order': None})
                target['members'].update(facts['members'])
                target['transportation'] = facts['transportation'] or target['transportation']
                target['order'] = facts['order'] or target['order']
    return types, objects, interactions


def compare(module_name, ours, published):
    our_types, our_objects, our_interactions = ours
    pub_types, pub_objects, pub_interactions = published
    faults = []
    for name, facts in sorted(our_types.items()):
        if name in pub_types and pub_types[name] != facts:
            faults.append(f'{module_name}: data type {name} differs from the published definition')
    for label, mine, theirs in (('object class', our_objects, pub_objects),
                                ('interaction class', our_interactions, pub_interactions)):
        leaves = {}
        for path in theirs:
            leaves.setdefault(path.rsplit('.', 1)[-1], set()).add(path)
        for path, facts in sorted(mine.items()):
            leaf = path.rsplit('.', 1)[-1]
            if path not in theirs:
                if leaf in leaves:
                    faults.append(f'{module_name}: {label} {path} sits elsewhere in the published tree: '
                                  + ', '.join(sorted(leaves[leaf])))
                continue
            published_facts = theirs[path]
            for key in ('transportation', 'order'):
                if facts[key] and published_facts[key] and facts[key] != published_facts[key]:
                    faults.append(f'{module_name}: {label} {path} {key} {facts[key]}, published '
                                  f'{published_facts[key]}')
            for member, member_facts_ in sorted(facts['members'].items()):
                other = published_facts['members'].get(member)
                if other is None:
                    continue
                for key in ('dataType', 'transportation', 'order'):
                    if member_facts_[key] != other[key]:
                        faults.append(f'{module_name}: {path}.{member} {key} {member_facts_[key]}, published '
                                      f'{other[key]}')
    return faults


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip().splitlines()[-2])
        return 2
    ours_dir, published_dir = sys.argv[1], sys.argv[2]
    if not os.path.isdir(published_dir):
        print(f'skipped: no published FOM modules at {published_dir}')
        return 77
    published = merge(read_module(os.path.join(published_dir, name)) for name in PUBLISHED)
    faults = []
    modules = sorted(name for name in os.listdir(ours_dir) if name.endswith('.xml'))
    for name in modules:
        faults += compare(name, read_module(os.path.join(ours_dir, name)), published)
    for fault in faults:
        print(fault)
    print(f'{len(modules)} modules checked, {len(faults)} disagreements')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
