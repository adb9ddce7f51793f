#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz targets into tests/fuzz/corpus/.

Each seed is a file the game meets in use: Config.INI as the game writes it
(settings and five slots, in code page 949), the same file as editors and
players leave it (CRLF, a byte-order mark, hand-edited values), and the bad
files players have reported (huge cash, a third player's deed in a two-player
game, undecodable names, a pipe or folder in the file's place); and the
messages between a hosting game and its joiners, each kind as the game sends
it and a few broken ones. Square names and kinds are read from
src/model/Board.cpp so the slots and snapshots stay realistic.

Run from anywhere: python3 tests/fuzz/make_corpus.py
"""

import json
import pathlib
import re
import shutil

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parents[1]
CORPUS = HERE / "corpus"

KINDS = {"kFile": 0, "kMissing": 1, "kPipe": 2, "kFolder": 3, "kLink": 4}


def board():
    """Square names 0..40 and the squares a player can own, from the board catalogue."""
    source = (ROOT / "src" / "model" / "Board.cpp").read_text(encoding="utf-8")
    names = [""] * 41
    buyable, lands = set(), set()
    lands_block = source[source.index("kLands[]") : source.index("kOthers[]")]
    for number, name in re.findall(r'\{(\d+), "([^"]*)"', lands_block):
        names[int(number)] = name
        lands.add(int(number))
        buyable.add(int(number))
    others_block = source[source.index("kOthers[]") :]
    for number, name, kind in re.findall(r'\{(\d+), "([^"]*)", "[^"]*", (k\w+)', others_block):
        names[int(number)] = name
        if kind in ("kSpaceship", "kStar"):
            buyable.add(int(number))
    return names, lands, buyable


NAMES, LANDS, BUYABLE = board()


def game(players, current, names, types, cash, owners, bankrupt=(), monopoly=False, doubles=0, black_hole=None):
    """One slot's values in the order the game writes them."""
    b = [1 if p in bankrupt else 0 for p in (1, 2, 3)]
    keys = [("nPlayer_Num", players), ("nPlayer_Hyn", current)]
    keys += [(f"aPlayer_Name[{p}]", names[p - 1]) for p in (1, 2, 3)]
    keys += [(f"aPlayer_Type[{p}]", types[p - 1]) for p in (1, 2, 3)]
    keys += [(f"aPlayer_PaSan[{p}]", b[p - 1]) for p in (1, 2, 3)]
    positions = [5, 12, 31]
    keys += [(f"aPosition_Hyn[{p}]", positions[p - 1]) for p in (1, 2, 3)]
    keys += [(f"aPosition_Pre[{p}]", positions[p - 1] - 3) for p in (1, 2, 3)]
    keys += [(f"aMoney_Start[{p}]", 680) for p in (1, 2, 3)]
    keys += [(f"aMoney_Hyn[{p}]", cash[p - 1]) for p in (1, 2, 3)]
    keys += [(f"aMoney_Pre[{p}]", cash[p - 1] + 40) for p in (1, 2, 3)]
    keys += [(f"aMoney_JaBon[{p}]", cash[p - 1] + 300) for p in (1, 2, 3)]
    for flag in ("flagLucky", "flagWooJu", "flagExitBlackHall"):
        keys += [(f"{flag}[{p}]", int(p == 1)) for p in (1, 2, 3)]
    keys.append(("aDoubleCount", doubles))
    stays = black_hole or [0, 0, 0]
    keys += [(f"aBlackHallCount[{p}]", stays[p - 1]) for p in (1, 2, 3)]
    keys.append(("flagMonopoly", int(monopoly)))
    for i in range(41):
        owner, buildings = owners.get(i, (0, 0))
        keys += [(f"aBoard_Name_[{i}]", NAMES[i]), (f"aBoard_Owner[{i}]", owner), (f"aBoard_StatNum[{i}]", buildings)]
    return keys


def cleared(with_names):
    keys = [("nPlayer_Num", 0), ("nPlayer_Hyn", 0)]
    for field in ("aPlayer_Name", "aPlayer_Type", "aPlayer_PaSan", "aPosition_Hyn", "aPosition_Pre",
                  "aMoney_Start", "aMoney_Hyn", "aMoney_Pre", "aMoney_JaBon", "flagLucky", "flagWooJu",
                  "flagExitBlackHall"):
        keys += [(f"{field}[{p}]", "" if field == "aPlayer_Name" else 0) for p in (1, 2, 3)]
    keys.append(("aDoubleCount", 0))
    keys += [(f"aBlackHallCount[{p}]", 0) for p in (1, 2, 3)]
    keys.append(("flagMonopoly", 0))
    for i in range(41):
        if with_names:
            keys.append((f"aBoard_Name_[{i}]", NAMES[i]))
        keys += [(f"aBoard_Owner[{i}]", 0), (f"aBoard_StatNum[{i}]", 0)]
    return keys


def owned(player_of, buildings_of=lambda i: 0):
    return {i: (player_of(i), buildings_of(i) if i in LANDS else 0) for i in sorted(BUYABLE) if player_of(i)}


TWO_PLAYERS = game(2, 2, ["해", "달", ""], [1, 2, 1], [412, -35, 680], owned(lambda i: 1 + i % 2 if i < 20 else 0))
THREE_PLAYERS = game(3, 1, ["똠돌이", "김똂", "컴퓨터 3"], [1, 2, 2], [1250, 90, 0],
                     owned(lambda i: 1 + i % 2, lambda i: i % 5), bankrupt=(3,), monopoly=True, doubles=1,
                     black_hole=[0, 2, 0])


def slot_text(n, save_time, keys):
    lines = [f"[Game{n}]", f"SaveTime={save_time}"] + [f"{k}={v}" for k, v in keys]
    return "\n".join(lines) + "\n"


def config(slots, settings="[Main]\nSpeed=3\nSound=1\n"):
    """Config.INI as the game leaves it: settings, then the slots it saved."""
    parts = [settings] + [slot_text(n, t, k) for n, t, k in slots]
    return "\n".join(parts).encode("cp949")


FULL = config([
    (1, "2024-03-05, 09:07 pm", TWO_PLAYERS),
    (2, "2024-03-06, 12:00 am", THREE_PLAYERS),
    (3, "저장안됨...", cleared(True)),
    (4, "저장안됨...", cleared(False)),
])


def edited(keys, **changes):
    return [(k, changes.get(re.sub(r"\[(\d+)\]", r"_\1", k), v)) for k, v in keys]


def write(folder, name, data):
    path = CORPUS / folder / name
    path.write_bytes(data)


def cp949_seeds():
    texts = ["Player 1", "똠돌이", "김똂 (컴퓨터)", "저장안됨...", "2024-03-05, 09:07 pm"] + [n for n in NAMES if n]
    for i, text in enumerate(texts):
        write("cp949", f"cp949_{i:02}", text.encode("cp949"))
        write("cp949", f"utf8_{i:02}", text.encode("utf-8"))
    write("cp949", "tag_character", "A\U000E0041".encode("utf-8"))
    write("cp949", "emoji", "rocket 🚀".encode("utf-8"))
    write("cp949", "undecodable", b"\xb1\xe8\xff\xc3\xb6 Kim\x80\x8c")
    write("cp949", "c1_control", "c1 \u0085".encode("utf-8"))
    write("cp949", "unassigned_pair_at_end", b"%\xa2\xe8")


def ini_seed(name, kind, section, key, value, content):
    header = bytes([KINDS[kind]]) + "\n".join([section, key, value]).encode("utf-8") + b"\n"
    write("ini", name, header + content)


def ini_seeds():
    ini_seed("save_time", "kFile", "Game1", "SaveTime", "2024-03-07, 01:15 am", FULL)
    ini_seed("speed", "kFile", "Main", "Speed", "2", FULL)
    ini_seed("new_slot", "kFile", "Game5", "aPlayer_Name[1]", "똠돌이", FULL)
    ini_seed("crlf", "kFile", "main", "SOUND", "0", FULL.replace(b"\n", b"\r\n"))
    ini_seed("byte_order_mark", "kFile", "Main", "Speed", "4", b"\xef\xbb\xbf" + FULL)
    ini_seed("quoted", "kFile", "Game1", "aPlayer_Name[2]", ' "quoted" ', b"[Game1]\naPlayer_Name[2]='x'\n")
    ini_seed("hangul_names", "kFile", "똠", "똂", "값", "[똠]\n똂=old\n[똂]\n똠=other\n".encode("cp949"))
    ini_seed("missing", "kMissing", "Main", "Speed", "3", b"")
    ini_seed("pipe", "kPipe", "Main", "Speed", "3", b"")
    ini_seed("folder", "kFolder", "Game1", "SaveTime", "x", b"")
    ini_seed("link", "kLink", "Main", "Sound", "1", FULL)
    ini_seed("refused_text", "kFile", "Main", "Name", "A\U000E0041", FULL)


def slot_seeds():
    seeds = {
        "full": FULL,
        "settings_only": b"[Main]\nSpeed=3\nSound=1\n",
        "crlf": FULL.replace(b"\n", b"\r\n"),
        "byte_order_mark": b"\xef\xbb\xbf" + FULL,
        "hand_edited_numbers": config([(1, "edited", edited(TWO_PLAYERS, aMoney_Hyn_1="$1F", flagLucky_2="5",
                                                              aMoney_Hyn_2="abc", aPosition_Hyn_1="0x0C"))]),
        "huge_cash_and_a_deed": config([(1, "2024-03-05, 09:07 pm",
                                         game(2, 1, ["부자", "달", ""], [1, 1, 1], [2147483647, 680, 680],
                                              {2: (1, 0)}))]),
        "third_player_deed_in_two_player_game": config([(1, "edited", edited(TWO_PLAYERS, aBoard_Owner_39="3"))]),
        "owner_on_black_hole": config([(1, "edited", edited(TWO_PLAYERS, aBoard_Owner_31="1"))]),
        "position_out_of_range": config([(1, "edited", edited(THREE_PLAYERS, aPosition_Hyn_2="41"))]),
        "runaway_doubles": config([(1, "edited", edited(THREE_PLAYERS, aDoubleCount="9"))]),
    }
    undecodable = FULL.replace("김똂".encode("cp949"), b"\xb1\xe8\xff")
    seeds["undecodable_name"] = undecodable
    seeds["control_byte_in_name"] = FULL.replace("김똂".encode("cp949"), "김".encode("cp949") + b"\x01\x1b[0m")
    seeds["saved_as_utf8"] = FULL.decode("cp949").encode("utf-8")
    seeds["everyone_bankrupt"] = config([(1, "edited", edited(TWO_PLAYERS, aPlayer_PaSan_1="1", aPlayer_PaSan_2="1"))])
    seeds["bank_land_with_buildings"] = config([(1, "edited", edited(THREE_PLAYERS, aBoard_Owner_17="0"))])
    for name, data in seeds.items():
        for n in (1, 2) if name in ("full", "undecodable_name", "saved_as_utf8") else (1,):
            write("slot", f"{name}_slot{n}", bytes([n - 1]) + data)
    # The same files as the backup of a damaged Config.INI, and as a
    # Config.INI saved over beside a sound backup.
    for name in ("full", "saved_as_utf8", "owner_on_black_hole", "everyone_bankrupt", "settings_only"):
        write("slot", f"{name}_as_backup", bytes([1 + 5]) + seeds[name])
        write("slot", f"{name}_beside_backup", bytes([1 + 10]) + seeds[name])


def dictionary():
    keys = sorted({k for k, _ in TWO_PLAYERS} | {"SaveTime"})
    lines = [f'"{k}="' for k in keys] + [f'"[Game{n}]"' for n in range(1, 6)] + ['"[Main]"', '"0x"', '"$"']
    (HERE / "ini.dict").write_text("\n".join(lines) + "\n", encoding="ascii")


def message(t, **fields):
    """One message of kind t as the game writes it: compact JSON, keys in order."""
    text = json.dumps({"v": 2, "t": t, **fields}, ensure_ascii=False, separators=(",", ":"), sort_keys=True)
    return text.encode("utf-8")


def state(players, turn, names, types, cash, owners, bankrupt=(), over=False, black_hole=(0, 0, 0)):
    """A snapshot's state; lists hold players 1..3 and squares 1..40."""
    return {
        "players": players, "turn": turn, "doubles": 0, "monopoly": False, "over": over,
        "name": names, "type": types, "level": [0, 2 if types[1] == 2 else 0, 0],
        "bankrupt": [p in bankrupt for p in (1, 2, 3)],
        "pos": [5, 12, 31], "prevPos": [2, 9, 28], "startCash": [680] * 3, "cash": cash,
        "prevCash": [c + 40 for c in cash],
        "rentTicket": [True, False, False], "station": [False, True, False], "escapeTicket": [False, False, True],
        "blackHole": list(black_hole),
        "owner": [owners.get(i, (0, 0))[0] for i in range(1, 41)],
        "buildings": [owners.get(i, (0, 0))[1] for i in range(1, 41)],
    }


NO_GAME = {
    "players": 0, "turn": 0, "doubles": 0, "monopoly": False, "over": False, "name": ["", "", ""],
    "type": [0] * 3, "level": [0] * 3, "bankrupt": [False] * 3, "pos": [0] * 3, "prevPos": [0] * 3,
    "startCash": [0] * 3, "cash": [0] * 3, "prevCash": [0] * 3, "rentTicket": [False] * 3,
    "station": [False] * 3, "escapeTicket": [False] * 3, "blackHole": [0] * 3, "owner": [0] * 40,
    "buildings": [0] * 40,
}
TWO_STATE = state(2, 2, ["해", "달", ""], [1, 2, 1], [412, -35, 680], owned(lambda i: 1 + i % 2 if i < 20 else 0))
THREE_STATE = state(3, 2, ["똠돌이", "김똂", "컴퓨터 3"], [1, 2, 2], [1250, 90, 0],
                    owned(lambda i: 1 + i % 2, lambda i: i % 5), bankrupt=(3,), black_hole=(0, 2, 0))
SHEET = {
    "player": 2, "square": 31, "die1": 3, "die2": 4, "doubles": 0, "from": 24, "to": 31, "owner": 0,
    "monopoly": False, "cash": 90, "cardSquare": 31, "buildings": 0, "note": 16, "amount": 0, "remainder": 90,
    "detail": 0, "answerMode": 1, "offerKind": 0, "pendingRent": 0,
}
BUY_SHEET = dict(SHEET, square=12, to=12, cardSquare=12, note=1, amount=-120, remainder=-30, answerMode=2,
                 offerKind=1)
# What each Display kind carries; the rest is not sent.
SHOWN = [
    {"a": 2}, {"a": 1500, "text": "출발점을 지나\n보너스를 받습니다.", "caption": "알림"},
    {"a": 2000, "text": "탈출권으로 나왔습니다.", "caption": "행운"}, {"text": "축하합니다!"},
    {"text": "[해]님의 차례입니다."}, {"a": 1, "b": 3, "c": 3}, {"a": 2, "b": 31}, {"a": 1, "b": 7, "c": 2}, {},
    {"a": 3}, {}, {}, {"a": 2}, {"a": 1}, {}, {}, {"a": 3, "b": 0},
]


# An event with every field at 0; each seed sets those its kind uses.
EVENT = {key: 0 for key in ("kind", "player", "other", "square", "to", "die1", "die2", "doubles", "rollsSpent",
                            "buildings", "escape", "deck", "card", "amount", "paidByBuyer", "fortunePoint")}
EVENT.update(restored=False, lastRound=False)


def net_seeds():
    seeds = {
        "join": message("join", code="7K2Q", name="김똂"),
        "join_without_code": message("join", code="", name="Player 2"),
        "roll": message("roll"),
        "answer_yes": message("answer", q=12, yes=True),
        "answer_no": message("answer", q=13, yes=False),
        "sell_to_bank": message("sell", square=12, buyer=0, price=0),
        "sell_to_player": message("sell", square=38, buyer=3, price=450),
        "giveup": message("giveup"),
        "welcome": message("welcome", seat=2, delay=120, state=THREE_STATE),
        "welcome_before_a_game": message("welcome", seat=0, delay=60, state=NO_GAME),
        "snapshot_two_players": message("snapshot", state=TWO_STATE),
        "snapshot_three_players": message("snapshot", state=THREE_STATE),
        "event_roll": message("event", **dict(EVENT, kind=0, player=1, die1=3, die2=3, doubles=1)),
        "event_sale": message("event", **dict(EVENT, kind=16, player=2, other=1, square=17, amount=300, paidByBuyer=300)),
        "event_card": message("event", **dict(EVENT, kind=15, player=1, square=8, to=21, deck=2, card=5, amount=80)),
        "ask_landing": message("ask", id=7, kind=0, sheet=SHEET),
        "ask_buy_land": message("ask", id=8, kind=0, sheet=BUY_SHEET),
        "ask_escape": message("ask", id=9, kind=1),
        "ask_card": message("ask", id=10, kind=2, deck=2),
        "ask_buy_offer": message("ask", id=11, kind=3, seller=1, square=39, price=500),
        "card": message("card", q=10, card=13),
        "bye": message("bye", reason="방장이 게임을 끝냈습니다."),
        # Broken ones: each refused for a reason of its own.
        "broken_version": message("roll", v=1),
        "broken_kind": message("jump"),
        "broken_array": b'[{"v":2,"t":"roll"}]',
        "broken_cut_short": message("answer", q=12, yes=True)[:-3],
        "broken_control_in_name": message("join", code="", name="김\u0001"),
        "broken_half_surrogate": message("join", code="", name="a").replace(b'"a"', b'"a\\ud800"'),
        "broken_not_whole": message("sell", square=12, buyer=2, price=1.5),
        "broken_die_of_seven": message("ask", id=7, kind=0, sheet=dict(SHEET, die2=7)),
        "broken_start_owned": message("snapshot", state=dict(THREE_STATE, owner=[1] + THREE_STATE["owner"][1:])),
        "broken_cash_of_two": message("snapshot", state=dict(TWO_STATE, cash=[412, -35])),
        "broken_everybody_bankrupt": message("snapshot", state=dict(TWO_STATE, bankrupt=[True, True, False])),
    }
    for what, fields in enumerate(SHOWN):
        seeds[f"show_{what:02}"] = message("show", what=what, **fields)
    for name, data in seeds.items():
        write("net", name, data)


def keys_of(value, keys):
    if isinstance(value, dict):
        for key, item in value.items():
            keys.add(key)
            keys_of(item, keys)
    elif isinstance(value, list):
        for item in value:
            keys_of(item, keys)


def net_dictionary():
    keys = set()
    keys_of([NO_GAME, SHEET, EVENT] + SHOWN, keys)
    keys |= {"v", "t", "code", "name", "q", "yes", "square", "buyer", "price", "seat", "delay", "state", "what", "kind",
             "player", "other", "to", "amount", "id", "deck", "seller", "card", "reason", "sheet"}
    kinds = ["join", "roll", "answer", "sell", "giveup", "welcome", "snapshot", "show", "event", "ask", "card", "bye"]
    lines = [f'"\\"{k}\\":"' for k in sorted(keys)] + [f'"\\"{k}\\""' for k in kinds]
    lines += ['"true"', '"false"', '"null"', '"-1"', '"1.5"', '"1e9"', '"2147483648"', '"\\\\u0000"',
              '"\\\\ud800"', '"\\\\n"']
    (HERE / "net.dict").write_text("\n".join(lines) + "\n", encoding="ascii")


def main():
    shutil.rmtree(CORPUS, ignore_errors=True)
    for folder in ("cp949", "ini", "slot", "net"):
        (CORPUS / folder).mkdir(parents=True)
    cp949_seeds()
    ini_seeds()
    slot_seeds()
    net_seeds()
    dictionary()
    net_dictionary()


if __name__ == "__main__":
    main()
