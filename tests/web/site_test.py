#!/usr/bin/env python3
"""The site in Debian's headless Chromium, driven over the DevTools protocol
on 127.0.0.1 as a pupil would drive it: the page loads and the window shows;
読み込み opens the browser's file picker, answered with the test picture;
the reference square and the leaf are traced and marked with mouse events;
処理開始 and 計算を実施; データ保存 keeps Zelk.dat in the browser's storage
and downloads it, both holding the same code page 932 bytes; after a reload,
データ読み込み reads the stored record back (はい), and then a Zelk.dat picked
on the device (いいえ). The window fits a Chromebook's and an iPad's page.
On the iPad-sized page the same measurement is done with touch events alone:
fingers trace, a held finger's menu marks, two fingers pinch, taps press;
a reload with a result not yet saved is asked about. Screenshots
and the measured figures (transfer size, start time) go to the output
folder.
    site_test.py SITE_FOLDER OUTPUT_FOLDER"""
import atexit
import base64
import functools
import gzip
import http.server
import json
import os
import pathlib
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request
import zlib

import websocket

site, output = pathlib.Path(sys.argv[1]).resolve(), pathlib.Path(sys.argv[2]).resolve()
work = pathlib.Path(tempfile.mkdtemp(prefix='mirubena-web-'))
downloads = work / 'downloads'
downloads.mkdir()
for old_shot in output.glob('web-*.png'):   # a screenshot is from this run or none
    old_shot.unlink()


CANVAS_WIDTH = 455  # canvas pixels across, at every scale

def fail(text):
    print('FAIL: ' + text)
    try:
        screenshot('web-failure.png')   # what the page showed at the end
    except Exception:
        pass
    sys.exit(1)


def check(condition, text):
    if not condition:
        fail(text)


# The test picture of the real-window tests: on white, a 100 x 100 reference
# square at (40, 40) and a 180 x 240 leaf at (220, 100), 455 x 399, 24-bit BMP.
def test_picture():
    width, height = 455, 399
    row_size = (width * 3 + 3) // 4 * 4
    rows = []
    for y in range(height - 1, -1, -1):
        row = bytearray()
        for x in range(width):
            if 40 <= x < 140 and 40 <= y < 140:
                row += bytes((60, 60, 200))
            elif 220 <= x < 400 and 100 <= y < 340:
                row += bytes((60, 160, 60))
            else:
                row += b'\xff\xff\xff'
        rows.append(bytes(row) + bytes(row_size - len(row)))
    pixels = b''.join(rows)
    header = struct.pack('<2sIHHI', b'BM', 54 + len(pixels), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return header + info + pixels


class Site(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, '.wasm': 'application/wasm',
                      '.js': 'text/javascript', '.ttf': 'font/ttf'}

    def log_message(self, *args):
        pass


server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), functools.partial(Site, directory=str(site)))
threading.Thread(target=server.serve_forever, daemon=True).start()
page_url = f'http://127.0.0.1:{server.server_address[1]}/index.html'

browser = shutil.which('chromium') or fail('chromium is not installed')
profile = work / 'profile'
chromium = subprocess.Popen(
    [browser, '--headless', '--no-sandbox', '--disable-gpu', '--enable-unsafe-swiftshader',
     '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
     '--user-data-dir=' + str(profile), '--remote-debugging-address=127.0.0.1', '--remote-debugging-port=0',
     '--window-size=1280,900', 'about:blank'],
    stdout=subprocess.DEVNULL, stderr=open(work / 'chromium.log', 'w'), start_new_session=True)


def stop():
    if chromium.poll() is None:
        # Debian's chromium is a wrapper script: the browser is its child,
        # so the whole process group goes.
        os.killpg(chromium.pid, signal.SIGKILL)
        chromium.wait()
        server.shutdown()
        shutil.rmtree(work, ignore_errors=True)


# Whatever way the test ends, the browser it started ends with it.
atexit.register(stop)


port_file = profile / 'DevToolsActivePort'
for _ in range(300):
    if port_file.exists() and port_file.read_text().strip():
        break
    time.sleep(0.1)
else:
    stop()
    fail('Chromium did not open its DevTools port: ' + (work / 'chromium.log').read_text()[-2000:])
port = int(port_file.read_text().split()[0])
targets = json.load(urllib.request.urlopen(f'http://127.0.0.1:{port}/json/list'))
page_target = next(t for t in targets if t['type'] == 'page')
version = json.load(urllib.request.urlopen(f'http://127.0.0.1:{port}/json/version'))


class DevTools:
    def __init__(self, url):
        self.socket = websocket.create_connection(url, suppress_origin=True, timeout=120)
        self.next_id = 0
        self.events = []

    def call(self, method, **params):
        self.next_id += 1
        self.socket.send(json.dumps({'id': self.next_id, 'method': method, 'params': params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get('id') == self.next_id:
                if 'error' in message:
                    raise RuntimeError(f'{method}: {message["error"]}')
                return message.get('result', {})
            if 'method' in message:
                self.events.append(message)

    def event(self, method, seconds=30):
        deadline = time.time() + seconds
        while time.time() < deadline:
            for message in self.events:
                if message['method'] == method:
                    self.events.remove(message)
                    return message['params']
            self.socket.settimeout(max(0.1, deadline - time.time()))
            try:
                message = json.loads(self.socket.recv())
            except websocket.WebSocketTimeoutException:
                break
            if 'method' in message:
                self.events.append(message)
        return None


page = DevTools(page_target['webSocketDebuggerUrl'])
browser_tools = DevTools(version['webSocketDebuggerUrl'])
browser_tools.call('Browser.setDownloadBehavior', behavior='allow', downloadPath=str(downloads),
                   eventsEnabled=True)
page.call('Page.enable')
page.call('Runtime.enable')


def js(expression):
    result = page.call('Runtime.evaluate', expression=expression, returnByValue=True, awaitPromise=True)
    if 'exceptionDetails' in result:
        raise RuntimeError(f'{expression}: {result["exceptionDetails"]}')
    return result['result'].get('value')


def wait_for(expression, seconds=60, what=''):
    deadline = time.time() + seconds
    while time.time() < deadline:
        value = js(expression)
        if value:
            return value
        time.sleep(0.1)
    fail('waited in vain for ' + (what or expression))


def screenshot(name):
    shot = page.call('Page.captureScreenshot', format='png')
    (output / name).write_bytes(base64.b64decode(shot['data']))


def area_shot(place):
    clip = {'x': place['x'], 'y': place['y'], 'width': place['width'], 'height': place['height'], 'scale': 1}
    return page.call('Page.captureScreenshot', format='png', clip=clip)['data']


def window(caption, seconds=30):
    return wait_for(f'globalThis.mirubenaWindows && mirubenaWindows[{json.dumps(caption)}] && '
                    f'mirubenaWindows[{json.dumps(caption)}].shown && mirubenaWindows[{json.dumps(caption)}]',
                    seconds, 'the window ' + caption)


def centre(place, name):
    control = place['controls'][name]
    return control['x'] + control['width'] // 2, control['y'] + control['height'] // 2


BUTTONS = {'left': 1, 'right': 2}
MODIFIERS = {'': 0, 'shift': 8, 'ctrl': 2}


def mouse(kind, x, y, button='left', held=False, modifiers=''):
    page.call('Input.dispatchMouseEvent', type=kind, x=x, y=y, button=button if kind != 'mouseMoved' or held
              else 'none', buttons=BUTTONS[button] if held or kind == 'mousePressed' else 0, clickCount=1,
              modifiers=MODIFIERS[modifiers])
    time.sleep(0.05)


def click(x, y, modifiers=''):
    mouse('mouseMoved', x, y, modifiers=modifiers)
    mouse('mousePressed', x, y, modifiers=modifiers)
    mouse('mouseReleased', x, y, modifiers=modifiers)
    time.sleep(0.3)


def drag(points, button):
    mouse('mouseMoved', *points[0])
    mouse('mousePressed', *points[0], button=button, held=True)
    for point in points[1:]:
        mouse('mouseMoved', *point, button=button, held=True)
        time.sleep(0.05)
    mouse('mouseReleased', *points[-1], button=button, held=True)


def stored_data_file():
    """Zelk.dat as Emscripten's IndexedDB file system keeps it, as hex."""
    return js('''new Promise((done, failed) => {
        const opening = indexedDB.open('/mirubena');
        opening.onerror = () => failed('no database');
        opening.onsuccess = () => {
            const store = opening.result.transaction('FILE_DATA').objectStore('FILE_DATA');
            const reading = store.get('/mirubena/Zelk.dat');
            reading.onsuccess = () => done(reading.result ?
                Array.from(reading.result.contents, b => (b & 255).toString(16).padStart(2, '0')).join('') : '');
            reading.onerror = () => failed('no file');
        };
    })''')


def answer(button, seconds=30):
    """Presses a button of the program's message box once it shows
    (はい Yes, いいえ No, キャンセル Cancel, OK), and waits for it to close."""
    window('エラーメッセージ', seconds)
    time.sleep(0.5)   # the box takes its place and size as it shows
    box = window('エラーメッセージ')
    check(button in box['controls'], f'the message box has no {button}: {sorted(box["controls"])}')
    # The next box can show at once: the box's hidings are counted, as
    # polling could miss the moment between two boxes.
    hidden = js('''(() => {
        const place = mirubenaWindows["エラーメッセージ"];
        if (!("hidings" in place)) {
            let shown = place.shown;
            place.hidings = 0;
            Object.defineProperty(place, "shown", {get: () => shown, set: now => {
                if (shown && !now)
                    ++place.hidings;
                shown = now;
            }, enumerable: true});
        }
        return place.hidings;
    })()''')
    click(*centre(box, button))
    wait_for(f'mirubenaWindows["エラーメッセージ"].hidings > {hidden}', 10,
             'the message box to close after ' + button)


def load_page():
    started = time.time()
    page.call('Page.navigate', url=page_url)
    main = window('ミルベナ', 120)
    on_screen = time.time()
    timing = js('''(() => {
        const entries = performance.getEntriesByType('resource').concat(performance.getEntriesByType('navigation'));
        return {arrived: Math.max(...entries.map(e => e.responseEnd)), now: performance.now(),
                transfer: entries.reduce((sum, e) => sum + (e.transferSize || 0), 0)};
    })()''')
    # The page may still move the window as its canvas takes its size: wait
    # until its place holds still for a second.
    for _ in range(30):
        time.sleep(1)
        now = window('ミルベナ')
        if now == main:
            break
        main = now
    return main, on_screen - started, timing


def open_picker(press, what):
    """Presses 読み込み until the browser's file picker opens: the first
    press can come before the page takes input. The picker's event."""
    for _ in range(3):
        press(*centre(window('ミルベナ'), 'Command7'))
        chooser = page.event('Page.fileChooserOpened', 8)
        if chooser:
            return chooser
    fail(what + ' opened no file picker')


def answer_picker(chooser, path, place, what):
    """Answers the file picker with a file and waits until the place on the
    page no longer looks as it did."""
    before = area_shot(place)
    page.call('DOM.setFileInputFiles', files=[str(path)], backendNodeId=chooser['backendNodeId'])
    for _ in range(100):
        time.sleep(0.2)
        if area_shot(place) != before:
            return
    fail(what + ' did not show')


# The page loads, and the main window shows with its Japanese texts.
main, load_seconds, timing = load_page()
screenshot('web-start.png')
print(f'window on screen {load_seconds:.2f} s after the page was asked for, '
      f'{(timing["now"] - timing["arrived"]) / 1000:.2f} s after the last file arrived')

# 読み込み: the browser's own file picker, answered with the test picture.
picture = work / 'leaf.bmp'
picture.write_bytes(test_picture())
page.call('Page.setInterceptFileChooserDialog', enabled=True)
chooser = open_picker(click, '読み込み')
answer_picker(chooser, picture, window('ミルベナ')['controls']['Image1'], 'the picked picture')
time.sleep(0.5)
main = window('ミルベナ')
screenshot('web-loaded.png')

# The reference square traced one pixel outside its edge with the left
# button, the leaf with right-button straight edges; Shift red, Ctrl green.
view = main['controls']['Image1']
canvas = main['controls']['Picture1']


def on_view(place, x, y):
    """The page point over canvas pixel (x, y) of a view. Both surfaces start
    inside a one-pixel border; a window fitted to the page shows the canvas at
    the surface's width over the canvas's, and the view hands the pen
    (p + 1/2) / scale - 1/2 for the page point p."""
    scale = (place['width'] - 2) / CANVAS_WIDTH
    return (place['x'] + 1 + (x + 0.5) * scale - 0.5, place['y'] + 1 + (y + 0.5) * scale - 0.5)


drag([on_view(view, x, y) for x, y in ((39, 39), (140, 39), (140, 140), (39, 140), (39, 39))], 'left')
for x1, y1, x2, y2 in ((219, 99, 400, 99), (400, 99, 400, 340), (400, 340, 219, 340), (219, 340, 219, 99)):
    drag([on_view(view, x1, y1), on_view(view, x2, y2)], 'right')
time.sleep(0.3)
click(*on_view(canvas, 91, 91), 'shift')
click(*on_view(canvas, 301, 201), 'ctrl')
screenshot('web-traced.png')

click(*centre(main, 'Command1'))   # 処理開始
time.sleep(2)
click(*centre(main, 'Command8'))   # 計算を実施
time.sleep(1)
screenshot('web-calculated.png')
click(*centre(main, 'Command4'))   # いいえ
results = window('測定結果')
time.sleep(0.5)
screenshot('web-results.png')

# データ保存: kept in the browser's storage, and downloaded.
click(*centre(results, 'Command3'))
downloaded = downloads / 'Zelk.dat'
for _ in range(100):
    if downloaded.exists() and downloaded.stat().st_size > 0:
        break
    time.sleep(0.1)
check(downloaded.exists(), 'データ保存 downloaded no Zelk.dat')
time.sleep(0.5)
screenshot('web-saved.png')
data = downloaded.read_bytes()
stored = stored_data_file()
check(stored == data.hex(), f'the stored Zelk.dat ({stored}) is not the downloaded one ({data.hex()})')
# ☆leaf.bmp 43.2ｃｍ2 （ 点の数･･10800個 ）  … CR LF, in code page 932
check(data.startswith(bytes.fromhex('8199') + b'leaf.bmp '), f'mark and name: {data.hex()}')
check(bytes.fromhex('8283828d3220816920935f82cc9094a5a5') in data, f'unit and count label: {data.hex()}')
check(bytes.fromhex('8cc220816a2020') in data, f'count suffix: {data.hex()}')
check(data.endswith(b'\r\n') and data.count(b'\r\n') == 1, f'one CR LF line: {data.hex()}')
area = float(data.split(b' ')[1].split(bytes.fromhex('8283'))[0])
count = data.split(bytes.fromhex('a5a5'))[1].split(bytes.fromhex('8cc2'))[0].decode()
print(f'area {area} cm², specimen points {count}')
check(43.1 <= area <= 43.3, f'area {area} is not 43.2 ± 0.1')
check(count == '10800', f'specimen count {count} is not 10800')

# A reload keeps the file; データ読み込み reads the record back into the list.
main, _, _ = load_page()
check(stored_data_file() == data.hex(), 'the stored Zelk.dat did not outlive the reload')
results = None
for _ in range(3):   # the first click can come before the page takes input
    main = window('ミルベナ')
    click(*centre(main, 'Command4'))   # the results window
    if js('!!(globalThis.mirubenaWindows["測定結果"] && mirubenaWindows["測定結果"].shown)'):
        break
    time.sleep(2)
results = window('測定結果')
time.sleep(0.5)
screenshot('web-reloaded.png')
empty_list = area_shot(results['controls']['List1'])
click(*centre(results, 'Command5'))   # データ読み込み
answer('Yes')   # the file kept in the browser
time.sleep(1)
screenshot('web-read-back.png')
# The list shows the record: it no longer looks as the empty list did.
check(area_shot(results['controls']['List1']) != empty_list, 'データ読み込み showed nothing after the reload')
print('stored record read back after the reload')

# データ読み込み's second way: いいえ opens the device's file picker, answered
# with a Zelk.dat from elsewhere (a teacher's, say): one line with kanji in
# code page 932, CR LF. Its row joins the list; it is not kept.
picked_line = '☆桜の葉.jpg 8.5ｃｍ2 （ 点の数･･1700個 ）  10月22日 午後 3:10\r\n'.encode('cp932')
device_folder = work / 'device'
device_folder.mkdir()
(device_folder / 'Zelk.dat').write_bytes(picked_line)
page.call('Page.setInterceptFileChooserDialog', enabled=True)
click(*centre(results, 'Command5'))   # データ読み込み
answer('No')   # a file on the device
chooser = page.event('Page.fileChooserOpened', 10)
check(chooser is not None, 'データ読み込み, いいえ opened no file picker')
answer_picker(chooser, device_folder / 'Zelk.dat', results['controls']['List1'], 'the row of the picked Zelk.dat')
time.sleep(0.5)
screenshot('web-picked.png')
check(stored_data_file() == data.hex(), 'picking a Zelk.dat changed the stored one')
print('a Zelk.dat picked on the device read into the list')

# リスト印刷: the list drawn as a PDF, shown in a new tab for the browser's
# print button (or downloaded where the tab is blocked), with the Japanese
# font embedded.
browser_tools.call('Target.setDiscoverTargets', discover=True)
browser_tools.events.clear()
click(*centre(results, 'Command4'))
time.sleep(1)
screenshot('web-printed.png')
tab = None
deadline = time.time() + 20
while time.time() < deadline and tab is None:
    for kind in ('Target.targetCreated', 'Target.targetInfoChanged'):
        created = browser_tools.event(kind, 0.5)
        if created and created['targetInfo']['url'].startswith('blob:'):
            tab = created['targetInfo']['url']
    pdfs = list(downloads.glob('*.pdf'))
    if pdfs:
        break
if tab:
    pdf = bytes.fromhex(js(f'''fetch({json.dumps(tab)}).then(r => r.arrayBuffer()).then(b =>
        Array.from(new Uint8Array(b), x => x.toString(16).padStart(2, '0')).join(''))'''))
    print('リスト印刷 opened the PDF in a new tab')
    # A tab in front keeps the page from drawing: back to the program.
    for target in json.load(urllib.request.urlopen(f'http://127.0.0.1:{port}/json/list')):
        if target['url'] == tab and target['type'] == 'page':
            try:
                browser_tools.call('Target.closeTarget', targetId=target['id'])
            except RuntimeError:
                pass   # the viewer's own frame went with its tab
    page.call('Page.bringToFront')
else:
    check(pdfs, 'リスト印刷 gave neither a tab nor a download: ' + json.dumps([e['method'] + ' ' + str(e['params'])[:200] for e in browser_tools.events]))
    pdf = pdfs[0].read_bytes()
    print('リスト印刷 downloaded ' + pdfs[0].name)
(output / 'web-list.pdf').write_bytes(pdf)
check(pdf.startswith(b'%PDF'), 'the printout is no PDF')
check(b'FontFile2' in pdf, 'the PDF has no embedded font')
# A Chromebook's and an iPad's browser page: the window is maximised to fit,
# with every control inside the page.
for device, width, height in (('chromebook', 1366, 650), ('ipad', 1024, 690)):
    page.call('Emulation.setDeviceMetricsOverride', width=width, height=height, deviceScaleFactor=1, mobile=False)
    main, _, _ = load_page()
    screenshot(f'web-{device}.png')
    outside = [name for name, c in main['controls'].items() if c['width'] > 0 and name.startswith('Command')
               and not (0 <= c['x'] and 0 <= c['y'] and c['x'] + c['width'] <= width
                        and c['y'] + c['height'] <= height)]
    check(not outside, f'on a {width} x {height} page these buttons are off the page: {outside}')
    print(f'{device} page {width} x {height}: the window fits, {main["width"]} x {main["height"]}')

# The same measurement with fingers on an iPad-sized page: one finger traces
# on the load view, a finger held on the canvas offers the markings, two
# fingers pinch both views, a tap presses a button.
page.call('Emulation.setDeviceMetricsOverride', width=1024, height=690, deviceScaleFactor=1, mobile=False)
page.call('Emulation.setTouchEmulationEnabled', enabled=True, maxTouchPoints=5)
main, _, _ = load_page()
view, canvas = main['controls']['Image1'], main['controls']['Picture1']


def touch(kind, points):
    page.call('Input.dispatchTouchEvent', type=kind,
              touchPoints=[{'x': x, 'y': y, 'id': i} for i, (x, y) in enumerate(points)])
    time.sleep(0.08)


def finger(points):
    touch('touchStart', points[:1])
    for point in points[1:]:
        touch('touchMove', [point])
    touch('touchEnd', [])


def tap(x, y):
    finger([(x, y)])
    time.sleep(0.3)


def pixel(x, y):
    """The colour the page shows at a point, from a one-pixel screenshot."""
    png = base64.b64decode(page.call('Page.captureScreenshot', format='png',
                                     clip={'x': x, 'y': y, 'width': 1, 'height': 1, 'scale': 1})['data'])
    chunks, at = {}, 8
    while at < len(png):
        length, kind = struct.unpack('>I4s', png[at:at + 8])
        chunks[kind] = chunks.get(kind, b'') + png[at + 8:at + 8 + length]
        at += 12 + length
    return tuple(zlib.decompress(chunks[b'IDAT'])[1:4])


def marking(x, y, choice):
    """Holds a finger on the canvas and taps the menu's line `choice`."""
    touch('touchStart', [on_view(canvas, x, y)])
    menu = wait_for('globalThis.mirubenaWindows["ぬる色"] && mirubenaWindows["ぬる色"].shown && '
                    'mirubenaWindows["ぬる色"]', 10, 'the markings offered to a held finger')
    touch('touchEnd', [])
    time.sleep(0.3)
    check(js('mirubenaWindows["ぬる色"].shown'), 'lifting the held finger closed the markings menu')
    tap(menu['x'] + menu['width'] // 2, menu['y'] + menu['height'] * (2 * choice + 1) // 6)


chooser = open_picker(tap, 'a tap on 読み込み')
answer_picker(chooser, picture, view, 'the picture picked by a tap')
time.sleep(0.5)
for corners in (((39, 39), (140, 39), (140, 140), (39, 140), (39, 39), (60, 39)),
                ((219, 99), (400, 99), (400, 340), (219, 340), (219, 99), (240, 99))):
    finger([on_view(view, x, y) for x, y in corners])
time.sleep(0.3)
marking(91, 91, 0)     # 赤でぬる
marking(301, 201, 1)   # 緑でぬる
time.sleep(0.5)
check(pixel(*on_view(canvas, 91, 120)) == (255, 0, 0), 'the held finger\'s 赤でぬる filled no red')
check(pixel(*on_view(canvas, 301, 300)) == (0, 255, 0), 'the held finger\'s 緑でぬる filled no green')
check(pixel(*on_view(canvas, 170, 170)) == (255, 255, 255), 'a marking filled past its outline')
screenshot('web-touch-marked.png')
# Two fingers spread around the reference square's middle: twice as large,
# so a point beside the square is red now; pinched back, white again.
middle = on_view(canvas, 90, 90)
spread = lambda d: [(middle[0] - d, middle[1]), (middle[0] + d, middle[1])]
touch('touchStart', spread(30))
for d in (40, 50, 60):
    touch('touchMove', spread(d))
touch('touchEnd', [])
time.sleep(0.5)
screenshot('web-touch-pinched.png')
check(pixel(*on_view(canvas, 160, 160)) == (255, 0, 0), 'two fingers spread did not zoom the canvas twice')
touch('touchStart', spread(60))
for d in (50, 40, 30):
    touch('touchMove', spread(d))
touch('touchEnd', [])
time.sleep(0.5)
check(pixel(*on_view(canvas, 160, 160)) == (255, 255, 255), 'two fingers pinched did not zoom back')
print('fingers: traced, marked from the held finger\'s menu, pinched in and out')
tap(*centre(main, 'Command1'))   # 処理開始
time.sleep(2)
tap(*centre(main, 'Command8'))   # 計算を実施
time.sleep(1)
tap(*centre(main, 'Command4'))   # いいえ
results = window('測定結果')
time.sleep(0.5)
# A record not yet saved: the browser asks before the page goes, and staying
# keeps the record.
check(js('globalThis.mirubenaUnsaved') == 1, 'the page was not told of the record not yet saved')
js('setTimeout(() => location.reload(), 0), true')
asked = page.event('Page.javascriptDialogOpening', 10)
check(asked is not None and asked['type'] == 'beforeunload', 'a reload with a record not yet saved asked nothing')
page.call('Page.handleJavaScriptDialog', accept=False)
time.sleep(1)
check(js('mirubenaWindows["測定結果"].shown && globalThis.mirubenaUnsaved') == 1,
      'staying on the page lost the record not yet saved')
print('a reload with a record not yet saved is asked about, and staying keeps it')
for old in downloads.glob('Zelk*'):
    old.unlink()
results = window('測定結果')   # maximised to the page since it showed
tap(*centre(results, 'Command3'))   # データ保存
for _ in range(100):
    saved = [path for path in downloads.glob('Zelk*') if path.stat().st_size > 0]
    if saved:
        break
    time.sleep(0.1)
check(saved, 'データ保存 by a tap downloaded no Zelk.dat')
time.sleep(0.5)
screenshot('web-touch-saved.png')
last = saved[0].read_bytes().rstrip(b'\r\n').split(b'\r\n')[-1]
touch_area = float(last.split(b' ')[1].split(bytes.fromhex('8283'))[0])
print(f'fingers: area {touch_area} cm²')
check(43.1 <= touch_area <= 43.3, f'the area measured with fingers, {touch_area}, is not 43.2 ± 0.1')
page.call('Emulation.setTouchEmulationEnabled', enabled=False)
page.call('Emulation.clearDeviceMetricsOverride')

# The figures the README gives: the first load as a server sends it
# compressed (gzip -9), and how soon the window shows.
compressed = sum(len(gzip.compress(path.read_bytes(), 9)) for path in site.iterdir() if path.is_file()
                 and not path.name.endswith('.txt'))
figures = (f'first load: {timing["transfer"] / 1e6:.2f} MB as files, {compressed / 1e6:.2f} MB gzip-compressed\n'
           f'window on screen: {(timing["now"] - timing["arrived"]) / 1000:.2f} s after the last file arrived, '
           f'{load_seconds:.2f} s after the page was asked for\n')
(output / 'web-figures.txt').write_text(figures)
print(figures, end='')
check(compressed <= 8_000_000, f'the first load is {compressed / 1e6:.2f} MB compressed, over 8 MB')
stop()
print('PASS: the site in the browser')
