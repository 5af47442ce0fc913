"""Two games at once on one game server, each with its own data folder: each buys the 100-star pack, the two
become friends, and one sends the other a mail. Every purchase must leave a payment of its own on the server
and its stars in both the game and the server's wallet.

Usage: two_players.py PLAYTEST SERVER_DATABASE HOST:PORT FOLDER [GAME OPTIONS...]
"""
import json
import sqlite3
import subprocess
import sys
import threading
import time

STATE = '{"controllers"'


class Game:
    """One playtest run, fed its script a few lines at a time, so that the two games can wait for each other."""

    def __init__(self, name, playtest, server, folder, options, start=1):
        self.name = name
        self.log_file = f"{folder}/{name}.{start}.log"
        self.log = open(self.log_file, "w", encoding="utf-8")
        self.proc = subprocess.Popen(
            [playtest, "--data-dir", f"{folder}/{name}", "--server", server, *options],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log, text=True, encoding="utf-8")
        self.states = []
        self.lock = threading.Condition()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.proc.stdout:
            with self.lock:
                if line.startswith(STATE):
                    self.states.append(json.loads(line))
                self.lock.notify_all()
        with self.lock:
            self.states.append(None)
            self.lock.notify_all()

    def play(self, script):
        """Sends the lines and a `state` after them; answers that state once the game has played them all."""
        seen = len(self.states)
        self.proc.stdin.write(script.strip() + "\nstate\n")
        self.proc.stdin.flush()
        with self.lock:
            if not self.lock.wait_for(lambda: len(self.states) > seen, timeout=300):
                fail(f"{self.name} did not finish: {script.strip().splitlines()[0]} ...")
            state = self.states[seen]
        if state is None:
            self.log.flush()
            with open(self.log_file, encoding="utf-8", errors="replace") as log:
                last = "".join(log.readlines()[-15:])
            fail(f"{self.name} stopped; its last lines:\n{last}")
        return state

    def end(self):
        self.proc.stdin.close()
        code = self.proc.wait(timeout=60)
        if code != 0:
            fail(f"{self.name} ended with {code}")


def fail(text):
    print(f"two_players: {text}", file=sys.stderr)
    sys.exit(1)


def both(games, script_of):
    """Plays a step on both games at the same time; answers their states."""
    results = {}
    threads = [threading.Thread(target=lambda g=g: results.__setitem__(g.name, g.play(script_of(g))))
               for g in games]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    if len(results) != len(games):
        sys.exit(1)
    return [results[g.name] for g in games]


START = """
until SceneMain
until ScriptPopupAttendance
wait 1
tap ClickClose
wait 3
"""

# A later start of the same day shows no check-in.
START_AGAIN = """
until SceneMain
until Show_Ranking
wait 4
"""

# The stage list's shop: the 100-star pack, paid on the store's sheet.
BUY_STARS = """
tap Show_Tutorial
wait 3
tap OpenShopClicked
until ScriptPopupShopLite
wait 3
tap ShopDetail_BuyStar_0
until OnBuy
wait 1
tap OnBuy
until ClickOk
wait 1
shot {name}_bought.png
tap ClickOk
wait 1
settle
back
wait 2
back
until Show_Ranking
wait 2
"""

# The ranking game asks for the nickname that friends are asked by.
NICKNAME = """
tap Show_Ranking
until ScriptPopupText
wait 1
type {nick}
tap Button_OK
wait 3
until MainSceneManager
back
wait 2
"""

OPEN_FRIENDS = """
tap More
wait 1
tap Show_Friend
until ScriptPopupFriend
wait 3
"""

ASK = OPEN_FRIENDS + """
tap FRIEND_MAKE
until ScriptPopupText
wait 1
type {nick}
tap Button_OK
until ScriptPopupOk
wait 1
shot {name}_asked.png
tap ClickOk
wait 1
tap ClickClose
wait 1
"""

ACCEPT = OPEN_FRIENDS + """
until FRIEND_ACCEPT
tap FRIEND_ACCEPT
until ScriptPopupOk
wait 1
tap ClickOk
wait 3
until FRIEND_MAIL
shot {name}_friends.png
tap FRIEND_MAIL
until ScriptPopupText
wait 1
type {text}
tap Button_OK
until ScriptPopupOk
wait 1
shot {name}_mail_sent.png
tap ClickOk
wait 1
tap ClickClose
wait 1
"""

READ_MAIL = """
tap Show_Mail
until ScriptPopupMail
wait 3
tap Mail from a friend
until ScriptPopupMailDetail
wait 2
shot {name}_mail.png
until {text}
back
wait 1
back
wait 1
"""


def server_rows(database):
    db = sqlite3.connect(f"file:{database}?mode=ro", uri=True)
    payments = db.execute(
        "SELECT a.login_id, p.name, p.order_id, p.store FROM payments p JOIN accounts a ON a.number = p.account "
        "ORDER BY p.number").fetchall()
    gems = dict(db.execute("SELECT login_id, gem FROM accounts"))
    mails = db.execute(
        "SELECT a.login_id, m.sender_nick, m.body FROM mails m JOIN accounts a ON a.number = m.account "
        "WHERE m.sender_nick != ''").fetchall()
    return payments, gems, mails


def main():
    playtest, database, server, folder, *options = sys.argv[1:]
    games = [Game(name, playtest, server, folder, options) for name in ("ann", "bob")]
    nicks = {"ann": "Annika", "bob": "Bobby"}
    both(games, lambda g: START)
    states = both(games, lambda g: BUY_STARS.format(name=g.name))
    accounts = [s["account"] for s in states]
    payments, gems, _ = server_rows(database)
    print("payments:", payments)
    for game, state in zip(games, states):
        mine = [p for p in payments if p[0] == state["account"]]
        if len(mine) != 1:
            fail(f"{game.name} ({state['account']}) has {len(mine)} payments on the server, not 1")
        if state["gem"] != 100 or gems.get(state["account"]) != 100:
            fail(f"{game.name} shows {state['gem']} stars and the server holds {gems.get(state['account'])}, "
                 "not 100")
    if len({p[2] for p in payments}) != len(payments):
        fail("two payments share an order id")

    both(games, lambda g: NICKNAME.format(nick=nicks[g.name]))
    ann, bob = games
    ann.play(ASK.format(name="ann", nick=nicks["bob"]))
    bob.play(ACCEPT.format(name="bob", text="Hello Annika"))
    ann.play(READ_MAIL.format(name="ann", text="Hello Annika"))
    _, _, mails = server_rows(database)
    print("mails:", mails)
    if (accounts[0], nicks["bob"], "Hello Annika") not in mails:
        fail("the mail from bob did not reach ann")
    for game in games:
        game.end()

    # The same player buys again after a restart: another payment of its own, not the first one's again.
    again = Game("ann", playtest, server, folder, options, start=2)
    before = again.play(START_AGAIN)["gem"]
    after = again.play(BUY_STARS.format(name="ann_again"))
    again.end()
    payments, gems, _ = server_rows(database)
    mine = [p for p in payments if p[0] == accounts[0]]
    if len(mine) != 2 or len({p[2] for p in mine}) != 2:
        fail(f"ann's second purchase left {mine} on the server")
    if after["gem"] != before + 100 or gems[accounts[0]] != after["gem"]:
        fail(f"ann went from {before} to {after['gem']} stars, the server holds {gems[accounts[0]]}")
    print("two_players: both paid once each, became friends, a mail went between them, and a second purchase "
          "after a restart was a payment of its own")


main()
