// An element that a test acts on, looked up afresh for every action (the page may have
// replaced it since), waiting a little for it to appear. The same calls work in both
// browsers.
const waitFor = 5000;

// Runs inside the page: the index-th match of a selector, or why there is none.
function bySelector([selector, index]) {
  const found = document.querySelectorAll(selector);
  return found[index] || `no element ${index + 1} matches ${selector} (${found.length} do)`;
}

// Runs inside the page: the one shown button inside `root` whose accessible name (its
// label, else its text) is exactly `name`.
function byButtonName([root, name]) {
  const shown = (element) => element.getClientRects().length > 0 && !element.closest('[aria-hidden="true"]');
  const named = Array.from(document.querySelectorAll(`${root} button, ${root} [role="button"]`))
    .filter((element) => shown(element))
    .filter((element) => (element.getAttribute('aria-label') ?? element.textContent.trim()) === name);
  if (named.length === 1) return named[0];
  const names = Array.from(document.querySelectorAll(`${root} button`)).filter((element) => shown(element))
    .map((element) => element.getAttribute('aria-label') ?? element.textContent.trim());
  return `${named.length} shown buttons named "${name}" in ${root} (shown: ${names.join(', ')})`;
}

async function find(page, finder, arg) {
  const end = Date.now() + waitFor;
  for (;;) {
    const handle = await page.evaluateHandle(finder, arg);
    const element = handle.asElement();
    if (element) return element;
    const reason = await handle.jsonValue();
    await handle.dispose();
    if (Date.now() > end) throw new Error(reason);
    await new Promise((resolve) => setTimeout(resolve, 40));
  }
}

// Runs inside the page: where a pointer aimed at the element lands (its centre, or `offset`
// from its top left corner) once it is in view, and only if the element itself, not
// something over it, is hit there; else why not.
function pointOn(target, offset) {
  target.scrollIntoView({ block: 'nearest', inline: 'nearest' });
  const box = target.getBoundingClientRect();
  if (!box.width || !box.height) return 'it has no size';
  const x = box.x + (offset ? offset.x : box.width / 2);
  const y = box.y + (offset ? offset.y : box.height / 2);
  const hit = document.elementFromPoint(x, y);
  if (!hit || !target.contains(hit)) return `at ${x}, ${y} it is under ${hit ? hit.outerHTML.slice(0, 100) : 'nothing'}`;
  return { x, y };
}

function element(page, finder, arg) {
  async function act(action) {
    const handle = await find(page, finder, arg);
    try {
      return await action(handle);
    } finally {
      await handle.dispose();
    }
  }
  // Aims the pointer as a visitor would: at the element where it is shown and uncovered.
  async function aim(handle, offset) {
    const end = Date.now() + waitFor;
    for (;;) {
      const point = await handle.evaluate(pointOn, offset);
      if (typeof point === 'object') return point;
      if (Date.now() > end) throw new Error(`cannot point at ${JSON.stringify(arg)}: ${point}`);
      await new Promise((resolve) => setTimeout(resolve, 40));
    }
  }
  return {
    // `position` is { x, y } from the element's top left corner; the centre by default.
    click: ({ position } = {}) => act(async (handle) => {
      const { x, y } = await aim(handle, position);
      await page.mouse.click(x, y);
    }),
    hover: () => act(async (handle) => {
      const { x, y } = await aim(handle);
      await page.mouse.move(x, y);
    }),
    focus: () => act((handle) => handle.focus()),
    // Focuses the element first; key names as in KeyboardEvent.key, plus "Space", which
    // only chromium's key table knows.
    press: (key) => act((handle) => handle.press(key === 'Space' ? ' ' : key)),
    // Sets an input's value as typing would: input and change events follow.
    fill: (value) => act((handle) => handle.evaluate((input, text) => {
      input.value = text;
      input.dispatchEvent(new Event('input', { bubbles: true }));
      input.dispatchEvent(new Event('change', { bubbles: true }));
    }, value)),
    // Fires a plain event of this type; a touch event where the browser has TouchEvent.
    dispatchEvent: (type) => act((handle) => handle.evaluate((target, name) => {
      const init = { bubbles: true, cancelable: true, composed: true };
      const touch = name.startsWith('touch') && typeof TouchEvent === 'function';
      target.dispatchEvent(touch ? new TouchEvent(name, init) : new Event(name, init));
    }, type)),
    evaluate: (fn, value) => act((handle) => handle.evaluate(fn, value)),
    getAttribute: (name) => act((handle) => handle.evaluate((target, attribute) => target.getAttribute(attribute), name)),
    // Like a visitor sees it: laid out with a size and not hidden by visibility.
    isVisible: () => act((handle) => handle.evaluate((target) => {
      const box = target.getBoundingClientRect();
      return box.width > 0 && box.height > 0 && getComputedStyle(target).visibility !== 'hidden';
    })),
    // { x, y, width, height } in viewport pixels, or null when not laid out.
    boundingBox: () => act((handle) => handle.boundingBox()),
  };
}

export function locate(page, selector, index = 0) {
  return element(page, bySelector, [selector, index]);
}

export function locateButton(page, root, name) {
  return element(page, byButtonName, [root, name]);
}
