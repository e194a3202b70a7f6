"""The session a test hears the screen reader Orca in, shared by the tests
that listen to it: inside the session tests/system/accessibility/with_atspi.sh
made, a private sound server with a null sink, the window manager openbox
and Orca itself (through run_orca.py, which writes what Orca speaks line by
line). Every process it starts, and every one that leaves its parent to it
(the speech server daemonises), it stops by its id. A test that cannot hear
Orca has not passed: a missing tool fails, never skips."""
import ctypes
import os
import tempfile
import re
import shutil
import signal
import subprocess
import tempfile
import time
import wave
from array import array

TIMEOUT = 20
PR_SET_CHILD_SUBREAPER = 36
# "SPEECH OUTPUT: 'ヌモリカ.'{'established': False}": the text, without the
# full stop Orca ends a sentence with.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)\.?'\s*\{")
TOOLS = ("orca", "speech-dispatcher", "pulseaudio", "openbox")
# The sink the speech server speaks into, apart from the game's own sounds
# (which go to the default one).
SPEECH_SINK = "speech"
# Where the game's own sounds and voice go: the default sink.
GAME_SINK = "numorika"
# Loudest sample, as a share of full scale, that counts as heard.
AUDIBLE = 0.05


class Failure(Exception):
    pass


class Session:
    """The processes the test runs, stopped by their ids however it ends."""

    def __init__(self, scratch):
        self.scratch = scratch
        self.processes = []
        # Orphans, such as the speech server, become this process's children.
        ctypes.CDLL(None).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)

    def start(self, name, args, **options):
        log = open(self.log(name), "w")
        process = subprocess.Popen(args, stdout=log, stderr=subprocess.STDOUT, **options)
        self.processes.append(process)
        return process

    def log(self, name):
        return os.path.join(self.scratch, name + ".log")

    def print_logs(self, *names):
        for name in filter(lambda name: os.path.exists(self.log(name)), names):
            print(f"--- {name}'s output")
            print(open(self.log(name)).read()[-3000:])

    def stop(self):
        """Asks each to end, then ends those that did not; the speech
        server's modules are left to this process once the server ends, so
        it goes round until none is left."""
        for _ in range(5):
            pids = [p.pid for p in reversed(self.processes) if p.poll() is None] + self.orphans()
            if not pids:
                break
            for pid in pids:
                kill(pid, signal.SIGTERM)
            deadline = time.monotonic() + 3
            while time.monotonic() < deadline and any(alive(pid) for pid in pids):
                reap()
                time.sleep(0.05)
            for pid in pids:
                kill(pid, signal.SIGKILL)
            for process in self.processes:
                process.wait()
            reap()

    @staticmethod
    def orphans():
        """The processes that were left to this one, not started by it."""
        mine = []
        for entry in os.listdir("/proc"):
            if entry.isdigit():
                try:
                    stat = open(f"/proc/{entry}/stat").read()
                except OSError:
                    continue
                if int(stat.rsplit(")", 1)[1].split()[1]) == os.getpid():
                    mine.append(int(entry))
        return mine


def kill(pid, sig):
    try:
        os.kill(pid, sig)
    except ProcessLookupError:
        pass


def alive(pid):
    """Running still: neither gone nor a zombie waiting to be reaped."""
    try:
        return open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False


def reap():
    try:
        while os.waitpid(-1, os.WNOHANG)[0] > 0:
            pass
    except ChildProcessError:
        pass


class Orca:
    """What Orca has spoken, read from its log as it grows."""

    def __init__(self, log):
        self.log = log
        self.heard = []

    def listen(self):
        if os.path.exists(self.log):
            with open(self.log, encoding="utf-8", errors="replace") as lines:
                self.heard = [m.group(1) for m in map(SPOKEN.search, lines) if m]
        return self.heard

    def mark(self):
        """Where what is spoken from now on begins."""
        return len(self.listen())

    def wait_for(self, since, pattern, what):
        """The first utterance since the mark that matches pattern."""
        return self.wait_for_mark(since, pattern, what)[0]

    def wait_for_mark(self, since, pattern, what):
        """The first utterance since the mark that matches pattern, and the
        mark just after it: where what follows it begins."""
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline:
            for place, said in enumerate(self.listen()[since:], since):
                found = re.search(pattern, said)
                if found:
                    return found, place + 1
            time.sleep(0.05)
        raise Failure(f"Orca never said {what}; it said since: {self.heard[since:]}")

    def wait_until_quiet(self, seconds):
        """Waits, as a listener does, till Orca has said nothing new for
        seconds."""
        deadline = time.monotonic() + TIMEOUT
        heard = self.mark()
        quiet_since = time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.05)
            if self.mark() != heard:
                heard = self.mark()
                quiet_since = time.monotonic()
            elif time.monotonic() - quiet_since >= seconds:
                return
        raise Failure(f"Orca never fell quiet; it said last: {self.heard[-5:]}")


def press(keysym):
    import pyatspi
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)


def missing_tool(*more):
    """The first tool the session, or the test (more), needs that is not
    installed, if any."""
    return next((tool for tool in TOOLS + more if not shutil.which(tool)), None)


def run_in_a_session(test, tools=(), logs=("orca", "speech-dispatcher", "numorika"), on_failure=lambda: None):
    """Runs test(session) in a session of its own, stopped however it ends,
    and returns the exit code: 0 when it passed, 1 when a tool it needs
    (tools, besides the session's) is missing or it failed. A failure calls
    on_failure, to tell what was heard, and prints the logs named."""
    tool = missing_tool(*tools)
    if tool:
        print(f"FAIL: no {tool}: install the packages of scripts/debian-packages.txt")
        return 1
    with tempfile.TemporaryDirectory() as scratch:
        session = Session(scratch)
        try:
            test(session)
            return 0
        except Failure as failure:
            print(f"FAIL: {failure}")
            on_failure()
            session.print_logs(*logs)
            return 1
        finally:
            session.stop()


def give_the_speech_server_a_silent_module(scratch):
    """Sets up the speech server Orca starts so that it is done with each
    utterance at once, and logs into scratch.

    Left to itself, speech-dispatcher here has no voice module and falls
    back to its dummy one, which plays a 29-second recording for every
    utterance and misses a stop that comes within moments of the start
    (before it has made the player a process group it can kill). The server
    then waits on the module to the recording's end; Orca, which stops
    speech at every key before it does anything else, waits on the server;
    and every key for the next half minute goes unheard. Here no utterance
    lasts: a missed stop costs nothing. What Orca says is read from its own
    log, so nothing the test listens to is lost."""
    module = os.path.join(scratch, "silent-voice.conf")
    with open(module, "w") as conf:
        conf.write('GenericExecuteSynth "true"\n'
                   'AddVoice "ja" "female1" "ja"\n'
                   'AddVoice "en" "male1" "en"\n')
    folder = os.path.join(os.environ["XDG_CONFIG_HOME"], "speech-dispatcher")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "speechd.conf"), "w") as conf:
        conf.write(f'LogDir "{scratch}"\n'
                   f'AddModule "silent" "sd_generic" "{module}"\n'
                   'DefaultModule "silent"\n')


def give_the_speech_server_espeak_ng(scratch):
    """Sets up the speech server Orca starts to speak aloud, in Japanese,
    with espeak-ng, on the sound server the session started, and to log
    each utterance's start, end and cancellation into scratch. It speaks
    into a sink of its own, so that what is recorded there is speech."""
    folder = os.path.join(os.environ["XDG_CONFIG_HOME"], "speech-dispatcher")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "speechd.conf"), "w") as conf:
        conf.write(f'LogDir "{scratch}"\n'
                   'LogLevel 5\n'
                   'AudioOutputMethod "pulse"\n'
                   f'AudioPulseDevice "{SPEECH_SINK}"\n'
                   'DefaultLanguage "ja"\n'
                   'AddModule "espeak-ng" "sd_espeak-ng" "/etc/speech-dispatcher/modules/espeak-ng.conf"\n'
                   'DefaultModule "espeak-ng"\n')


class Recording:
    """What the speech server (or what plays into another sink) says on the
    session's sound server, recorded from its sink's monitor into a WAV
    file from start to stop."""

    def __init__(self, session, sink=SPEECH_SINK):
        self.file = os.path.join(session.scratch, f"heard-{sink}.wav")
        self.recorder = session.start(f"parecord-{sink}", ["parecord", "-d", f"{sink}.monitor", "--latency-msec=20",
                                                           "--file-format=wav", self.file])

    def stop(self):
        self.recorder.terminate()
        self.recorder.wait()

    def loudest(self):
        """The loudest sample, as a share of full scale."""
        with wave.open(self.file) as sound:
            samples = array("h", sound.readframes(sound.getnframes()))
        return max(map(abs, samples), default=0) / 32768

    def check_audible(self, said):
        """Fails when nothing was loud enough to hear while Orca said it
        spoke the utterances said."""
        if self.loudest() < AUDIBLE:
            raise Failure(f"nothing audible on the sound server (loudest {self.loudest():.3f}) "
                          f"while Orca said it spoke {len(said)} utterances")


def start_orca(session, run_orca, aloud=False):
    """Starts the sound server, the window manager and Orca with its speech
    server, and returns Orca's ears once it has spoken. Aloud, the speech
    server speaks with espeak-ng; otherwise with a module that is silent."""
    session.start("pulseaudio", ["pulseaudio", "--daemonize=no", "-n", "--exit-idle-time=-1",
                                 "--load=module-native-protocol-unix",
                                 f"--load=module-null-sink sink_name={GAME_SINK}",
                                 f"--load=module-null-sink sink_name={SPEECH_SINK}"])
    socket = os.path.join(os.environ["XDG_RUNTIME_DIR"], "pulse", "native")
    deadline = time.monotonic() + TIMEOUT
    while not os.path.exists(socket):
        if time.monotonic() > deadline:
            raise Failure("the sound server never started")
        time.sleep(0.05)
    os.environ["PULSE_SERVER"] = "unix:" + socket
    session.start("openbox", ["openbox"])
    if aloud:
        give_the_speech_server_espeak_ng(session.scratch)
    else:
        give_the_speech_server_a_silent_module(session.scratch)
    orca = Orca(session.log("orca-speech"))
    # Aloud, Orca speaks Japanese, to the Japanese voice, as a Japanese
    # child's does.
    language = {"LANG": "ja_JP.UTF-8", "LC_ALL": "ja_JP.UTF-8"} if aloud else {}
    session.start("orca", ["/usr/bin/python3", run_orca, orca.log, os.path.join(session.scratch, "orca-settings")],
                  env=dict(os.environ, **language))
    orca.wait_for(0, r".", "anything: Orca did not start")
    return orca
