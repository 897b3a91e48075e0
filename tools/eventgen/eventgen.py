#!/usr/bin/env python3
"""Writes the game's event glue from its one list (GameLogic/app/events/Events.list).

Per interface I: I.h (the sender interface), I_Event.h/.cpp (the bus ids, interned
from "I_Event.<Name>") and I_Gen.h/.cpp (the dispatcher that turns each call into one
bus send with exactly its arguments). Beside them EventInterfaces.h (the interfaces
with their groups, as an X-macro) and EventSenders.h (every dispatcher's header).

    eventgen.py LIST OUTDIR      write the files into OUTDIR
    eventgen.py LIST --outputs   print the file names it writes, one per line

A file whose text is unchanged is not rewritten, so its dependents are not rebuilt.
"""
import os
import re
import sys
import textwrap

HEADER = "// Generated from {src} by tools/eventgen/eventgen.py; edit the list, not this file.\n"
GROUPS = {"logic": "Logic", "ui": "UI"}
IDENT = r"[A-Za-z_][A-Za-z0-9_]*"


class ListError(Exception):
    pass


class Event:
    def __init__(self, name, params, sender):
        self.name = name
        self.params = params  # [(type, name)]
        self.sender = sender

    def signature(self):
        return ", ".join(f"{t} {n}" for t, n in self.params)

    def shape(self):
        return tuple(t for t, _ in self.params)


class Interface:
    def __init__(self, name, group):
        self.name = name
        self.group = group
        self.about = ""
        self.includes = []
        self.events = []

    def ids(self):
        seen = []
        for e in self.events:
            if e.name not in seen:
                seen.append(e.name)
        return seen


def split_params(text):
    parts, depth, cur = [], 0, ""
    for ch in text:
        if ch in "<(":
            depth += 1
        elif ch in ">)":
            depth -= 1
        if ch == "," and depth == 0:
            parts.append(cur)
            cur = ""
        else:
            cur += ch
    if cur.strip():
        parts.append(cur)
    return [p.strip() for p in parts]


def parse(path):
    interfaces = []
    cur = None
    with open(path, encoding="utf-8") as f:
        for lineno, raw in enumerate(f, 1):
            line = raw.strip()
            where = f"{path}:{lineno}"
            if not line or line.startswith("#"):
                continue
            word = line.split(None, 1)[0]
            rest = line[len(word):].strip()
            if word == "interface":
                m = re.fullmatch(rf"({IDENT})\s+(\w+)", rest)
                if not m or m.group(2) not in GROUPS:
                    raise ListError(f"{where}: expected 'interface NAME logic|ui'")
                if any(i.name == m.group(1) for i in interfaces):
                    raise ListError(f"{where}: interface {m.group(1)} is listed twice")
                cur = Interface(m.group(1), GROUPS[m.group(2)])
                interfaces.append(cur)
                continue
            if cur is None:
                raise ListError(f"{where}: '{word}' before the first interface")
            if word == "about":
                cur.about = rest
            elif word == "include":
                if not rest:
                    raise ListError(f"{where}: include names no header")
                cur.includes.append(rest)
            else:
                m = re.fullmatch(rf"({IDENT})\((.*)\)\s*<-\s*(.+)", line)
                if not m:
                    raise ListError(f"{where}: expected 'Event(TYPE NAME, ...)  <- SENT BY'")
                params = []
                for p in split_params(m.group(2)):
                    pm = re.fullmatch(rf"(.+?)\s*\b({IDENT})", p)
                    if not pm or not pm.group(1).strip():
                        raise ListError(f"{where}: parameter '{p}' needs a type and a name")
                    params.append((pm.group(1).strip(), pm.group(2)))
                ev = Event(m.group(1), params, m.group(3).strip())
                if any(e.name == ev.name and e.shape() == ev.shape() for e in cur.events):
                    raise ListError(f"{where}: {cur.name}.{ev.name} is listed twice with the same payload")
                cur.events.append(ev)
    if not interfaces:
        raise ListError(f"{path}: lists no interface")
    for i in interfaces:
        if not i.events:
            raise ListError(f"{path}: interface {i.name} lists no event")
    return interfaces


def comment(text, indent=""):
    return textwrap.wrap(text, 100, initial_indent=indent + "// ", subsequent_indent=indent + "// ")


def include_line(h):
    return f'#include "{h}"' if h.endswith(".h") else f"#include <{h}>"


def interface_h(i):
    out = ["#pragma once"] + comment(f"{i.name}: {i.about}")
    out += [include_line(h) for h in i.includes]
    out += ["", "namespace GameLogic {", "", f"class {i.name} {{", "public:", f"    virtual ~{i.name}() = default;"]
    for e in i.events:
        out += comment("Nothing sends it." if e.sender == "nothing" else f"Sent by {e.sender}.", "    ")
        out.append(f"    virtual void {e.name}({e.signature()}) = 0;")
    out += ["};", "", "} // namespace GameLogic"]
    return out


def event_h(i):
    out = ["#pragma once",
           f"// {i.name}_Event: the event-bus ids of {i.name}, one per event, interned from",
           f'// "{i.name}_Event.<Field>" when the program starts. Ids are process-local: never store them.',
           "", "namespace GameLogic {", "", f"class {i.name}_Event {{", "public:"]
    out += [f"    static const int {n};" for n in i.ids()]
    out += ["};", "", "} // namespace GameLogic"]
    return out


def event_cpp(i):
    out = [f'#include "GameLogic/app/events/{i.name}_Event.h"', "",
           '#include "GameLogic/app/events/GameEvent.h"', "", "namespace GameLogic {", ""]
    out += [f'const int {i.name}_Event::{n} = GameEvent::Intern("{i.name}_Event.{n}");' for n in i.ids()]
    out += ["", "} // namespace GameLogic"]
    return out


def gen_h(i):
    out = ["#pragma once",
           f"// {i.name}_Gen: the {i.name} sender registered on the event bus ({i.group.lower()} group).",
           "// Every method sends its event id with exactly its arguments, in order, through",
           "// the bus's dispatcher (not owned) and does nothing else.",
           f'#include "GameLogic/app/events/{i.name}.h"', "",
           "namespace Framework {", "class EventDispatcher;", "}", "",
           "namespace GameLogic {", "",
           f"class {i.name}_Gen final : public {i.name} {{", "public:",
           f"    explicit {i.name}_Gen(Framework::EventDispatcher& dispatcher) : _dispatcher(dispatcher) {{}}", ""]
    out += [f"    void {e.name}({e.signature()}) override;" for e in i.events]
    out += ["", "private:", "    Framework::EventDispatcher& _dispatcher;", "};", "", "} // namespace GameLogic"]
    return out


def gen_cpp(i):
    out = [f'#include "GameLogic/app/events/{i.name}_Gen.h"', "",
           '#include "Framework/event/EventDispatcher.h"',
           f'#include "GameLogic/app/events/{i.name}_Event.h"', "", "namespace GameLogic {", ""]
    for e in i.events:
        args = "".join(f", {n}" for _, n in e.params)
        out.append(f"void {i.name}_Gen::{e.name}({e.signature()}) {{ "
                   f"_dispatcher.Send({i.name}_Event::{e.name}{args}); }}")
    out += ["", "} // namespace GameLogic"]
    return out


def interfaces_h(interfaces):
    out = ["#pragma once",
           "// EventInterfaces: every sender interface with the group whose registration pass",
           "// builds its dispatcher, in list order. X(Interface, EEventGroup value) per interface.",
           "#define GAMELOGIC_EVENT_INTERFACES(X) \\"]
    out += [f"    X({i.name}, {i.group}) \\" for i in interfaces]
    out.append("")
    return out


def senders_h(interfaces):
    out = ["#pragma once", "// EventSenders: the headers of every dispatcher (and so of every interface).",
           '#include "GameLogic/app/events/EventInterfaces.h"']
    out += [f'#include "GameLogic/app/events/{i.name}_Gen.h"' for i in interfaces]
    return out


def files(interfaces):
    result = {}
    for i in interfaces:
        result[f"{i.name}.h"] = interface_h(i)
        result[f"{i.name}_Event.h"] = event_h(i)
        result[f"{i.name}_Event.cpp"] = event_cpp(i)
        result[f"{i.name}_Gen.h"] = gen_h(i)
        result[f"{i.name}_Gen.cpp"] = gen_cpp(i)
    result["EventInterfaces.h"] = interfaces_h(interfaces)
    result["EventSenders.h"] = senders_h(interfaces)
    return result


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    list_path, target = argv[1], argv[2]
    try:
        generated = files(parse(list_path))
    except (ListError, OSError) as e:
        sys.stderr.write(f"eventgen: {e}\n")
        return 1
    if target == "--outputs":
        for name in generated:
            print(name)
        return 0
    os.makedirs(target, exist_ok=True)
    src = os.path.basename(list_path)
    for name, lines in generated.items():
        text = HEADER.format(src=src) + "\n".join(lines) + "\n"
        path = os.path.join(target, name)
        try:
            with open(path, encoding="utf-8") as f:
                if f.read() == text:
                    continue
        except OSError:
            pass
        with open(path + ".tmp", "w", encoding="utf-8") as f:
            f.write(text)
        os.replace(path + ".tmp", path)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
