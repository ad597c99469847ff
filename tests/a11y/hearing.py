"""What the listening tests share: the keys sent as the desktop sends them
(XTest, through xdotool) and what Orca said, read back from its logs in
$TORVELIN_SPEECH_DIR (orca.sh)."""
import os
import re
import subprocess
import sys
import time

SPEECH = os.environ["TORVELIN_SPEECH_DIR"]
ORCA_LOG = os.path.join(SPEECH, "orca.log")
SPEECHD_LOG = os.path.join(SPEECH, "speechd", "speech-dispatcher.log")
# What Orca says, in order, interrupted or not.
SAID = re.compile(r"SPEECH OUTPUT: '(.*?)'(?= voice=| \{|\[|\{|\n)", re.S)
# What speech-dispatcher hands espeak, after its French symbols: what is
# heard of what was not interrupted first.
HEARD = re.compile(r"'orca-chars\.dic' translated '(.*?)' to '(.*?)'\n(?=\[|\Z)", re.S)
WAIT = 30  # seconds: the machine may be busy


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def said():
    # Whole lines only: Orca may be writing the last one.
    log = read(ORCA_LOG)
    return [" ".join(m.group(1).split()) for m in SAID.finditer(log[: log.rfind("\n") + 1])]


def heard():
    return [" ".join(m.group(2).split()) for m in HEARD.finditer(read(SPEECHD_LOG))]


def fail(message, since=0):
    heard = said()[since:]
    sys.exit(f"listen: {message}\nlisten: heard since: {heard[-25:]}")


def hear(wanted, since, wait=WAIT):
    """The index and text of the first utterance from index since on that
    wanted accepts, or None when none comes within wait seconds."""
    deadline = time.time() + wait
    while time.time() < deadline:
        for i, text in enumerate(said()[since:]):
            if wanted(text):
                return since + i, text
        time.sleep(0.3)
    return None


def wait_said(wanted, since, what, wait=WAIT):
    """The index of what hear finds, failing when nothing is heard."""
    return wait_text(wanted, since, what, wait)[0]


def wait_text(wanted, since, what, wait=WAIT):
    """As hear, failing when nothing is heard."""
    found = hear(wanted, since, wait)
    if found is None:
        fail(f"never heard {what}", since)
    return found


def key(name):
    """A key as the desktop sends it (XTest), to whatever has the focus."""
    names = {" ": "space", "-": "minus", "+": "plus", "*": "asterisk", "/": "slash", ":": "colon"}
    subprocess.run(["xdotool", "key", "--clearmodifiers", names.get(name, name)], check=True)
    time.sleep(0.25)  # Orca reads each key as it comes


def read_line():
    """Orca's "say current line" (keypad 8, number lock off)."""
    key("KP_Up")
