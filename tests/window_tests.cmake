# Window tests: the real widgets on Qt's offscreen platform.
