"""What the content generators share: write the files they make, or with --check list the ones that
differ from what they would write and exit 1."""
import pathlib
import sys


def write_or_check(files, argv=None):
    """files: {path: text}. Returns the exit status: 0 written or all current, 1 when a file differs."""
    check = "--check" in (sys.argv[1:] if argv is None else argv)
    differs = []
    for path, text in files.items():
        path = pathlib.Path(path)
        if check:
            if not path.exists() or path.read_text() != text:
                differs.append(str(path))
        else:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
    for d in differs:
        print(f"differs: {d}")
    return 1 if differs else 0
