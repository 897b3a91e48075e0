"""Build-step output written only when it changes, so an unchanged file keeps its
timestamp and does not rebuild what depends on it."""


def write_if_changed(path, text):
    try:
        with open(path, encoding='utf-8') as f:
            if f.read() == text:
                return
    except OSError:
        pass
    with open(path, 'w', encoding='utf-8') as f:
        f.write(text)
