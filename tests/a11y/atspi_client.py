# SPDX-License-Identifier: MIT
"""A screen reader's view of Tarvex through the accessibility bus.

Finds the running program; checks that no button is named by a bare symbol
and that the command buttons can take the keyboard focus; presses 2, Plus, 3
and Calculate through their "press" actions, as a screen reader's user does;
and checks that the result label then shows 5 in its name and its text, that
it is labelled by the "Result:" caption, that an event announced the new
result, and that the working, with Explain Steps on, reads each step with
the sentence that says what it did. Then it opens Present with F5, reveals
the next line with a click, as a teacher does, and checks that an event
announced that line with the words on its step. Every wait is
bounded; the first failed check ends the run with a message and status 1.

Usage: atspi_client.py [MARKER]. The client listens for events first and
then creates the file MARKER, after which the program may be started.
"""

import sys
import time

import pyatspi
from gi.repository import GLib

APP_NAME = "tarvex"
START_TIMEOUT = 30.0
STEP_TIMEOUT = 10.0

# The buttons that run a command, which Tab must reach.
COMMANDS = ["Backspace", "Delete", "Clear", "Calculate", "Paste", "Copy", "Hide working", "Minimize", "Close"]

# The working of 2 + 3 as a screen reader reads it with Explain Steps on: the
# reading first, and the step followed by what it did.
WORKING_LINES = {"  2 + 3", "Read as: 2 + 3", "= 5", "Add 2 and 3 \u2192 5"}

# Each key pressed, and the expression the memo holds after it.
PRESSES = [("2", "2"), ("Plus", "2 + "), ("3", "2 + 3")]


class CheckFailed(Exception):
    pass


def pump(seconds):
    """Lets the bus deliver its events for the given time."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if not context.iteration(False):
            time.sleep(0.01)


def wait_until(what, predicate, timeout=STEP_TIMEOUT):
    """Polls predicate, delivering events between polls, until it gives a
    true value, which it returns; fails after timeout seconds."""
    context = GLib.MainContext.default()
    end = time.monotonic() + timeout
    while True:
        try:
            value = predicate()
        except GLib.Error:
            value = None  # the object is not there yet, or went away
        if value:
            return value
        if time.monotonic() >= end:
            raise CheckFailed("timed out waiting for " + what)
        while context.iteration(False):
            pass
        time.sleep(0.05)


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == APP_NAME:
            return app
    return None


def find(root, predicate):
    return pyatspi.findDescendant(root, predicate, breadth_first=True)


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


def fresh_name(accessible):
    accessible.clear_cache()
    return accessible.name


def press(accessible):
    action = accessible.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() == "press":
            action.doAction(i)
            return
    raise CheckFailed("%r has no press action" % accessible.name)


def is_result_label(accessible):
    if accessible.getRole() != pyatspi.ROLE_LABEL or not accessible.name.startswith("Result"):
        return False
    return any(relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
               for relation in accessible.getRelationSet())


def check_buttons(window):
    """Every button is named in words or digits, and the command buttons can
    take the keyboard focus."""
    buttons = pyatspi.findAllDescendants(window, lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON)
    if len(buttons) < 50:
        raise CheckFailed("only %d buttons on the bus" % len(buttons))
    bare = [b.name for b in buttons if not any(c.isalnum() for c in b.name)]
    if bare:
        raise CheckFailed("keys named by bare symbols: %r" % bare)
    by_name = {b.name: b for b in buttons}
    for name in COMMANDS:
        button = by_name.get(name)
        if button is None or not button.getState().contains(pyatspi.STATE_FOCUSABLE):
            raise CheckFailed("the %r button cannot take the keyboard focus" % name)


def run(listening_marker):
    announced = []
    presented = []
    described = []

    def on_event(event):
        if is_result_label(event.source):
            announced.append((event.type, str(event.any_data)))
        elif event.source is not None and event.source.getRole() == pyatspi.ROLE_FRAME:
            presented.append(str(event.any_data))
        elif event.type.endswith("accessible-description") and event.source is not None:
            described.append(str(event.any_data))

    pyatspi.Registry.registerEventListener(on_event, "object:property-change:accessible-name",
                                           "object:property-change:accessible-description",
                                           "object:text-changed:insert")
    # The program may start now: the registry knows of the listener.
    if listening_marker:
        open(listening_marker, "w").close()
    app = wait_until("the program on the accessibility bus", find_app, START_TIMEOUT)
    window = wait_until("the window", lambda: find(app, lambda a: a.getRole() == pyatspi.ROLE_FRAME),
                        START_TIMEOUT)
    check_buttons(window)
    memo = find(window, lambda a: a.name == "Expression")
    result = find(window, is_result_label)
    if memo is None or result is None:
        raise CheckFailed("the expression or the result label is missing")
    caption = [target for relation in result.getRelationSet()
               if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
               for target in (relation.getTarget(i) for i in range(relation.getNTargets()))]
    if [c.name for c in caption] != ["Result:"]:
        raise CheckFailed("the result label is labelled by %r" % [c.name for c in caption])
    # A moment for the program's first events to settle on the bus.
    pump(2.0)

    for name, expression in PRESSES:
        key = find(window, lambda a, n=name: a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name == n)
        if key is None:
            raise CheckFailed("no key named %r" % name)
        press(key)
        wait_until("the expression %r" % expression, lambda e=expression: text_of(memo) == e)

    calculate = find(window, lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name == "Calculate")
    if calculate is None:
        raise CheckFailed("no Calculate button")
    press(calculate)
    wait_until("the result label to show 5", lambda: text_of(result) == "5")
    # The client library keeps names until the change event has been
    # delivered; ask the program itself.
    try:
        wait_until("the result label to be named 'Result: 5'", lambda: fresh_name(result) == "Result: 5")
    except CheckFailed:
        raise CheckFailed("the result label is named %r" % fresh_name(result))
    wait_until("an event announcing the result",
               lambda: any("5" in data for _, data in announced))
    working = find(window, lambda a: a.name == "Working")
    if working is None:
        raise CheckFailed("the working is missing")
    try:
        wait_until("the working to read the step with its sentence",
                   lambda: WORKING_LINES <= set(text_of(working).splitlines()))
    except CheckFailed:
        raise CheckFailed("the working reads %r" % text_of(working))
    print("read from the bus: name %r, text %r, events %r, working %r"
          % (fresh_name(result), text_of(result), announced, text_of(working)))
    check_present(app, memo, presented)
    check_sheet(app, window, memo, described)


def click(accessible):
    x, y, width, height = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(x + width // 2, y + height // 2, "b1c")


def check_present(app, memo, presented):
    """Present, by its key F5 in the expression: it opens with the
    expression alone; a click reveals the next line, which is announced with
    its words."""
    click(memo)
    pump(0.5)
    pyatspi.Registry.generateKeyboardEvent(0xFFC2, None, pyatspi.KEY_SYM)  # F5
    frame = wait_until("the presentation",
                       lambda: find(app, lambda a: a.getRole() == pyatspi.ROLE_FRAME and
                                    fresh_name(a).startswith("2 + 3")))
    del presented[:]
    click(frame)
    try:
        wait_until("an event announcing the revealed line with its words",
                   lambda: any("5" in data and "Add 2 and 3" in data for data in presented))
    except CheckFailed:
        raise CheckFailed("the presentation announced %r" % presented)
    print("the presentation announced %r" % presented)


def check_sheet(app, window, memo, described):
    """Check My Working, by its key F7 from the expression: the sheet is
    editable text that starts with the expression; a line written through
    the bus is read back with its verdict, which is announced."""
    pyatspi.Registry.generateKeyboardEvent(0xFF1B, None, pyatspi.KEY_SYM)  # Escape closes Present
    pump(0.5)
    click(memo)
    pump(0.5)
    pyatspi.Registry.generateKeyboardEvent(0xFFC4, None, pyatspi.KEY_SYM)  # F7
    sheet = wait_until("the check sheet",
                       lambda: find(window, lambda a: a.name == "Check My Working" and
                                    a.getState().contains(pyatspi.STATE_SHOWING)))
    if not sheet.getState().contains(pyatspi.STATE_EDITABLE):
        raise CheckFailed("the check sheet is not editable")
    text = sheet.queryText()
    if not text.getText(0, -1).startswith("2 + 3"):
        raise CheckFailed("the sheet starts with %r" % text.getText(0, -1))
    del described[:]
    end = text.characterCount
    sheet.queryEditableText().insertText(end, "= 6", 3)
    wanted = "= 6. Wrong: 2 + 3 is 5, not 6"

    def line():
        return sheet.queryText().getTextAtOffset(end + 1, pyatspi.TEXT_BOUNDARY_LINE_START)[0]
    try:
        wait_until("the line read with its verdict", lambda: line().startswith(wanted))
    except CheckFailed:
        raise CheckFailed("the sheet's line reads %r" % line())
    try:
        wait_until("the verdict announced",
                   lambda: any("Check My Working" in d for d in described) and "Wrong" in sheet.description)
    except CheckFailed:
        raise CheckFailed("the sheet announced %r, described as %r" % (described, sheet.description))
    print("the sheet reads %r and is described as %r" % (line(), sheet.description))


def main():
    try:
        run(sys.argv[1] if len(sys.argv) > 1 else None)
    except CheckFailed as failure:
        print("atspi_client: " + str(failure), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
