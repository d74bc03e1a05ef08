// Pieces of the screens bench that move between screens inside one page, as a
// user does from the menu, and read what the web process holds.
//  - openInPage: a screen opened by the router (no page load), timed from the
//    navigation to the first frame after the screen's last change (a node added
//    or removed, an attribute or a text that differs from before, the address
//    itself), once no wait is shown in it and nothing has changed for `quietMs`:
//    a route that redirects is timed to the screen it lands on;
//  - memoryOf: the tree's PSS and the web process's anonymous memory by kind
//    of mapping (smaps);
//  - openSignedIn and timeAnswers: the window of the large-read benches, and
//    the fake back office's own time for each answer;
//  - clearConsoleForRest: the window's console as a user's before a rest.

import { readFileSync } from 'node:fs';
import { performance } from 'node:perf_hooks';
import { signIn } from '../../web/tests/e2e/support/fake-backoffice.mjs';
import { openQuor } from '../../web/tests/e2e/support/quor-window.mjs';
import { processName, tree } from '../../web/tests/e2e/support/processes.mjs';

/** What a screen shows while it waits: the page's ring, a spinner, a busy list or skeletons. */
const waitShown = 'main [role="status"][title="spinner-loading"], [role="status"][aria-label="Cargando"], main [aria-busy="true"], main .animate-pulse';

const openScript = `
  const [url, waitShown, quietMs, maxMs, trace, done] = arguments;
  const traced = [];
  const start = performance.now();
  let last = start;
  let lastChange = '';
  const frames = [];
  // The last change is named, so a screen that changes late says what changed.
  const describe = (record) => {
    const node = record.target.nodeType === 1 ? record.target : record.target.parentElement;
    const where = node ? node.tagName.toLowerCase() + (node.getAttribute('data-testid') ? '[' + node.getAttribute('data-testid') + ']' : '') + (typeof node.className === 'string' && node.className ? '.' + node.className.split(' ').slice(0, 3).join('.') : '') : '?';
    return record.type + (record.attributeName ? ' ' + record.attributeName : '') + ' ' + where + ' "' + (node?.textContent ?? '').trim().slice(0, 40) + '"';
  };
  // A write that leaves an attribute or a text as it was, or a field's name or
  // value attribute (React writes them again on each render of a field; they
  // are not painted), changes nothing on the screen.
  const fieldAttributes = new Set(['name', 'value']);
  const changed = (record) => {
    if (record.type === 'childList') return true;
    if (record.type === 'characterData') return record.oldValue !== record.target.data;
    if (record.target.tagName === 'INPUT' && fieldAttributes.has(record.attributeName)) return false;
    return record.oldValue !== record.target.getAttribute(record.attributeName);
  };
  const changes = new MutationObserver((records) => {
    const seen = records.filter(changed);
    if (!seen.length) return;
    last = performance.now();
    lastChange = describe(seen.at(-1));
    if (trace) traced.push(Math.round(last - start) + ' ' + lastChange);
  });
  changes.observe(document.body, { subtree: true, childList: true, characterData: true, characterDataOldValue: true, attributes: true, attributeOldValue: true });
  history.pushState(null, '', url);
  dispatchEvent(new PopStateEvent('popstate', { state: null }));
  // A redirect moves the address on: the move is a change, and where it ends is where the screen is.
  let address = url;
  const waiting = () => Boolean(document.querySelector(waitShown));
  const frame = (at) => {
    frames.push(at);
    const now = performance.now();
    const here = location.pathname + location.search;
    if (here !== address) {
      address = here;
      last = now;
      lastChange = 'address ' + here;
      if (trace) traced.push(Math.round(last - start) + ' ' + lastChange);
    }
    const settled = now - last >= quietMs && !waiting();
    if (settled || now - start > maxMs) {
      changes.disconnect();
      const shownAt = frames.find((time) => time >= last) ?? now;
      done({ shown: shownAt - start, waiting: waiting(), path: location.pathname, timedOut: !settled, lastChange, traced });
      return;
    }
    requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);`;

/**
 * Opens `url` through the router and gives how long it took to show (ms),
 * whether it still showed a wait, where it landed, and whether it never settled.
 */
export function openInPage(driver, url, { quietMs = 700, maxMs = 8000, trace = false } = {}) {
  return driver.executeAsyncScript(openScript, url, waitShown, quietMs, maxMs, trace);
}

const kb = (text, field) => Number(new RegExp(`^${field}:\\s+(\\d+)`, 'm').exec(text)?.[1] ?? 0);

/**
 * The web process's anonymous memory (MB) by kind of mapping: the C heap
 * (`[heap]`), mappings with no name (the script engine's heap, its compiled
 * code and WebKit's own allocator live there), copy-on-write pages of files
 * (libraries' data) and the rest (stacks, named anonymous mappings).
 */
export function anonymousByKind(pid) {
  const kinds = { heap: 0, unnamed: 0, files: 0, other: 0 };
  const text = readFileSync(`/proc/${pid}/smaps`, 'utf8');
  let kind = 'other';
  for (const line of text.split('\n')) {
    const header = /^[0-9a-f]+-[0-9a-f]+ \S+ \S+ \S+ \d+\s*(.*)$/.exec(line);
    if (header) {
      const name = header[1].trim();
      kind = name === '[heap]' ? 'heap' : name === '' ? 'unnamed' : name.startsWith('/') ? 'files' : 'other';
      continue;
    }
    const anonymous = /^Anonymous:\s+(\d+)/.exec(line);
    if (anonymous) kinds[kind] += Number(anonymous[1]) / 1024;
  }
  return { ...kinds, total: kinds.heap + kinds.unnamed + kinds.files + kinds.other };
}

/** The whole tree's PSS (MB), each process's, and the web process's anonymous memory by kind. */
export function memoryOf(programPid) {
  const members = tree(programPid);
  let pss = 0;
  const byProcess = {};
  for (const member of members) {
    try {
      const own = kb(readFileSync(`/proc/${member}/smaps_rollup`, 'utf8'), 'Pss') / 1024;
      pss += own;
      const name = processName(member).replace(/^WebKit/, '').replace(/Process$/, '');
      byProcess[name] = (byProcess[name] ?? 0) + own;
    } catch {
      // A child that ended between the listing and the read holds nothing.
    }
  }
  const web = members.find((member) => processName(member).startsWith('WebKitWebProc'));
  return { pss, byProcess, web: web ? anonymousByKind(web) : undefined };
}

/** The window at 1200 x 800, signed in, with room for scripts that wait on a whole table at 50,000. */
export async function openSignedIn(officeUrl) {
  const quor = await openQuor();
  await quor.driver.manage().window().setRect({ width: 1200, height: 800 });
  // A whole table at 50,000 takes the window longer than WebDriver's 30 s for a script.
  await quor.driver.manage().setTimeouts({ script: 600_000 });
  await signIn(quor.driver, officeUrl);
  return quor;
}

/** Calls `record({ url, arrived, finished })` (the machine's monotonic clock, ms) as each answer's last byte leaves the fake back office. */
export function timeAnswers(office, record) {
  office.backOffice.server.on('request', (request, response) => {
    const arrived = performance.timeOrigin + performance.now();
    response.on('finish', () => record({ url: request.url, arrived, finished: performance.timeOrigin + performance.now() }));
  });
}

/**
 * Under WebDriver the window keeps its console's last messages with the values
 * they logged (the page logs every bridge envelope), which holds the last large
 * answers in automation alone: a user's window keeps none. Called before a rest
 * is measured, once the last answers are in; QUOR_BENCH_KEEP_CONSOLE=1 leaves
 * the console as it is, to see what it holds.
 */
export async function clearConsoleForRest(driver) {
  if (process.env.QUOR_BENCH_KEEP_CONSOLE === '1') return;
  await driver.executeScript('console.clear()');
}
