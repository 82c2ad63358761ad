#!/usr/bin/env python3
"""Draws the program's tool bar icons, tree branch images and application icon.

Each picture is written as SVG and rasterised with ImageMagick's convert into
resources/VelmoShellicons/icons/ and resources/VelmoShellimages/images/.
Run from anywhere: python3 scripts/draw-icons.py
"""
import pathlib
import subprocess
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
ICONS = ROOT / "resources" / "VelmoShellicons" / "icons"
IMAGES = ROOT / "resources" / "VelmoShellimages" / "images"

# One accent that reads on both the light (#f5f5f5) and the dark (#2a2a2a) tool bar.
ACCENT = "#3A8DFF"
WARN = "#E5534B"
BRANCH = "#8C8C8C"

# Line icons on a 24-unit grid, drawn with round 2.4-unit strokes so they stay crisp at 18 px.
STROKE = f'fill="none" stroke="{ACCENT}" stroke-width="2.4" stroke-linecap="round" stroke-linejoin="round"'

TOOL_ICONS = {
    # A plus inside a rounded square: new connection.
    "add.png": f'''
        <rect x="3" y="3" width="18" height="18" rx="4" {STROKE}/>
        <path d="M12 7.5v9M7.5 12h9" {STROKE}/>''',
    # A gear: settings of the current connection.
    "settings.png": f'''
        <circle cx="12" cy="12" r="3.2" {STROKE}/>
        <path d="M12 2.8v2.6M12 18.6v2.6M2.8 12h2.6M18.6 12h2.6
                 M5.5 5.5l1.85 1.85M16.65 16.65l1.85 1.85M5.5 18.5l1.85-1.85M16.65 7.35l1.85-1.85" {STROKE}/>
        <circle cx="12" cy="12" r="6.6" {STROKE}/>''',
    # Two chain links: connect.
    "link.png": f'''
        <path d="M10 7H7a5 5 0 0 0 0 10h3" {STROKE}/>
        <path d="M14 7h3a5 5 0 0 1 0 10h-3" {STROKE}/>
        <path d="M8.5 12h7" {STROKE}/>''',
    # The chain links pulled apart and struck through: disconnect.
    "link_off.png": f'''
        <path d="M9 7H7a5 5 0 0 0 0 10h2" {STROKE}/>
        <path d="M15 7h2a5 5 0 0 1 0 10h-2" {STROKE}/>
        <path d="M4 3.5l16 17" fill="none" stroke="{WARN}" stroke-width="2.4" stroke-linecap="round"/>''',
    # An arrow rising out of a tray: upload files.
    "upload.png": f'''
        <path d="M12 16V4.5M7 9.5l5-5 5 5" {STROKE}/>
        <path d="M4 15v3.5A1.5 1.5 0 0 0 5.5 20h13a1.5 1.5 0 0 0 1.5-1.5V15" {STROKE}/>''',
}

# The new-connection dialog: one picture in front of each field and the password's show/hide
# button, in the same line style.
FIELD_ICONS = {
    # A server rack with two units: host.
    "host.png": f'''
        <rect x="4" y="4" width="16" height="7" rx="2" {STROKE}/>
        <rect x="4" y="13" width="16" height="7" rx="2" {STROKE}/>
        <path d="M8 7.5h.01M8 16.5h.01" {STROKE}/>''',
    # Three stacked lines: port.
    "menu.png": f'''
        <path d="M4.5 7h15M4.5 12h15M4.5 17h15" {STROKE}/>''',
    # A head and shoulders in a circle: user name.
    "account_circle.png": f'''
        <circle cx="12" cy="12" r="9" {STROKE}/>
        <circle cx="12" cy="10" r="3" {STROKE}/>
        <path d="M6.7 18.2a6 6 0 0 1 10.6 0" {STROKE}/>''',
    # A padlock: password.
    "lock.png": f'''
        <rect x="5" y="10.5" width="14" height="10" rx="2" {STROKE}/>
        <path d="M8 10.5V7.5a4 4 0 0 1 8 0v3" {STROKE}/>''',
    # An open eye: the password is shown.
    "visibility.png": f'''
        <path d="M2.5 12s3.5-6.5 9.5-6.5 9.5 6.5 9.5 6.5-3.5 6.5-9.5 6.5S2.5 12 2.5 12z" {STROKE}/>
        <circle cx="12" cy="12" r="3" {STROKE}/>''',
    # The eye struck through: the password is hidden.
    "visibility_off.png": f'''
        <path d="M2.5 12s3.5-6.5 9.5-6.5 9.5 6.5 9.5 6.5-3.5 6.5-9.5 6.5S2.5 12 2.5 12z" {STROKE}/>
        <circle cx="12" cy="12" r="3" {STROKE}/>
        <path d="M4 3.5l16 17" fill="none" stroke="{WARN}" stroke-width="2.4" stroke-linecap="round"/>''',
}

BRANCH_STROKE = f'fill="none" stroke="{BRANCH}" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"'
BRANCH_IMAGES = {
    "chevron_right.png": f'<path d="M6.5 4l4 4-4 4" {BRANCH_STROKE}/>',
    "chevron_down.png": f'<path d="M4 6.5l4 4 4-4" {BRANCH_STROKE}/>',
}

# The application icon: a blue rounded tile with a shell prompt.
APP_ICON = '''
    <rect x="8" y="8" width="240" height="240" rx="52" fill="#2F7DE0"/>
    <rect x="40" y="52" width="176" height="152" rx="18" fill="#14213D"/>
    <path d="M70 96l36 32-36 32" fill="none" stroke="#FFFFFF" stroke-width="18"
          stroke-linecap="round" stroke-linejoin="round"/>
    <path d="M124 164h58" fill="none" stroke="#7FD4FF" stroke-width="18" stroke-linecap="round"/>'''


def svg(view_box: int, body: str) -> str:
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{view_box}" height="{view_box}" '
            f'viewBox="0 0 {view_box} {view_box}">{body}</svg>')


def rasterise(svg_text: str, view_box: int, out: pathlib.Path, sizes) -> None:
    out.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        src = pathlib.Path(tmp) / "in.svg"
        src.write_text(svg_text, encoding="utf-8")
        pngs = []
        for size in sizes:
            png = pathlib.Path(tmp) / f"{size}.png"
            density = 72 * size / view_box * 4  # render large, then scale down for clean edges
            subprocess.run(["convert", "-background", "none", "-density", f"{density}", str(src),
                            "-resize", f"{size}x{size}", "-strip", f"PNG32:{png}"], check=True)
            pngs.append(str(png))
        if out.suffix == ".ico":
            subprocess.run(["convert", *pngs, str(out)], check=True)
        else:
            subprocess.run(["convert", pngs[0], "-strip", "-define", "png:exclude-chunks=date,time",
                            f"PNG32:{out}"], check=True)


def main() -> None:
    for name, body in {**TOOL_ICONS, **FIELD_ICONS}.items():
        rasterise(svg(24, body), 24, ICONS / name, [48])
    for name, body in BRANCH_IMAGES.items():
        rasterise(svg(16, body), 16, ICONS / name, [16])
    rasterise(svg(256, APP_ICON), 256, IMAGES / "VelmoShell.ico", [16, 24, 32, 48, 64, 128, 256])


if __name__ == "__main__":
    main()
