#!/usr/bin/python3
"""Runs the screen reader Orca so that a test can hear it:

    run_orca.py LOG_FILE PREFS_DIR

What Orca speaks goes to LOG_FILE as "SPEECH OUTPUT: '…'" lines, written
as they happen: Orca's own --debug-file is written in blocks, and nothing
in it can be read while Orca runs. Orca's start refuses to run beside any
other Orca of the same user on the machine, and --replace kills them all;
this runner skips that check, and its process keeps its own name, so it
never meets a person's screen reader."""
import sys

log_path, prefs_dir = sys.argv[1:3]
sys.argv = sys.argv[:1]

from orca import debug  # noqa: E402 (Orca reads its settings on import)

debug.debugLevel = debug.LEVEL_INFO
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(log_path, "w", buffering=1, encoding="utf-8")

from orca import orca  # noqa: E402

manager = orca.getSettingsManager()
manager.activate(prefs_dir, {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
