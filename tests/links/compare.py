"""The game's wallet and items, from the last `state` line it printed, against the server's database."""
import json
import sqlite3
import sys


def main():
    database, printed = sys.argv[1], sys.argv[2]
    want = dict(arg.split("=", 1) for arg in sys.argv[3:])
    states = [line for line in open(printed, encoding="utf-8") if line.startswith('{"controllers"')]
    if not states:
        print("compare: the game printed no state")
        return 1
    game = json.loads(states[-1])
    db = sqlite3.connect(f"file:{database}?mode=ro", uri=True)
    row = db.execute("SELECT number, gem, gold FROM accounts WHERE login_id = ?", (game["account"],)).fetchone()
    if not row:
        print(f"compare: the server has no account {game['account']!r}")
        return 1
    number, gem, gold = row
    hint = db.execute("SELECT value FROM player_values WHERE account = ? AND name = 'hint'", (number,)).fetchone()
    items = {str(i): c for i, c in db.execute("SELECT id, count FROM inventory WHERE account = ? AND count > 0",
                                               (number,))}
    server = {"gem": gem, "gold": gold, "hint": int(hint[0]) if hint else 0, "items": items}
    shown = {"gem": game["gem"], "gold": game["gold"], "hint": game["hint"]}
    # The items are compared once the game has read them (the screens that show them do).
    if game["items"] is not None:
        shown["items"] = {k: v for k, v in game["items"].items() if v > 0}
    else:
        del server["items"]
    print(f"server: {server}\ngame:   {shown}")
    failed = shown != server
    if failed:
        print("compare: the game's wallet or items differ from the server's")
    for key, value in want.items():
        held = server[key] if key in ("gem", "gold", "hint") else items.get(key)
        if str(held) != value:
            print(f"compare: the server holds {key} = {held}, not {value}")
            failed = True
    return 1 if failed else 0


sys.exit(main())
