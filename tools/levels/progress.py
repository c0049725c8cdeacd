import sys


def show(text, done=False):
    """One line that rewrites itself on a terminal. A log only gets the finished steps."""
    if sys.stderr.isatty():
        print(f"\r\033[K{text}", end="\n" if done else "", file=sys.stderr, flush=True)
    elif done:
        print(text, file=sys.stderr, flush=True)
