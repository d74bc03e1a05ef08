// "The shop grows" (run by `make bench` through scripts/bench.sh, under Xvfb
// with the end-to-end tests' software rendering): the screens that read a
// whole table, against a fake back office seeded with N generated clients,
// brands and reservations, at N = 1,000, 10,000 and 50,000
// (QUOR_BENCH_GROW_SIZES, comma separated). For each screen, opened through
// the router from a light screen ("/notificaciones"):
//  - the time to its first rows: from the navigation (or the press that asks
//    for them) to the first animation frame after rows were added;
//  - the back office's own time: its longest answer while the screen opened;
//  - the time until the screen settled (nothing changed for 700 ms), and the
//    longest task on the page's main thread meanwhile (the longest gap
//    between the ticks of a 10 ms timer, less the 10 ms);
//  - where the screen has one, a key in its search box: to the frame after the
//    last change, once the screen has been quiet for 700 ms;
//  - a client choice: opened (to the frame that shows its options), then its
//    first key one frame later, as a user who types at once: to the frame
//    after the last change; then a second key once it has been quiet;
//  - the client choice's options, once searched, scrolled: the block moved by
//    nine tenths of its height each frame, 40 times; the median and the
//    longest time between those frames;
//  - the resident memory of the program's own process and of the web process
//    before, at the peak (sampled every 100 ms) and QUOR_BENCH_GROW_LATER_S
//    (60) seconds after the screen settled, and the program's 5 s after
//    (WebDriver's console cleared once it settled: under automation it keeps
//    the answers the page logged, which a user's window does not).
// Then, once per size, both processes again after the screens' reads are
// dropped (the page's cache lets go of a screen left after 2 minutes) and a
// minute more at rest, against the light screen's level before the first screen
// (WebDriver's console cleared first: screen-visits.mjs, clearConsoleForRest).
// A key goes in as the page sees one (the field's value set and its `input`
// event sent), so the figure is the page's work, not the keyboard's path.

import { performance } from 'node:perf_hooks';
import { readFileSync } from 'node:fs';
import { pointPageAt, startFakeBackOffice } from '../../web/tests/e2e/support/fake-backoffice.mjs';
import { processName, quorPid, tree } from '../../web/tests/e2e/support/processes.mjs';
import { recordFigure } from './ratios.mjs';
import { clearConsoleForRest, openSignedIn, timeAnswers } from './screen-visits.mjs';

const sizes = (process.env.QUOR_BENCH_GROW_SIZES ?? '1000,10000,50000').split(',').map(Number);
const laterSeconds = Number(process.env.QUOR_BENCH_GROW_LATER_S ?? 60);
const dropSeconds = Number(process.env.QUOR_BENCH_GROW_DROP_S ?? 180);
const screenFilter = new RegExp(process.env.QUOR_BENCH_GROW_SCREENS ?? '.');
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const lightScreen = '/notificaciones';

// Steps a screen takes in the page: go to an address through the router, press
// a button (or a tab) found by its selector and text, or type into a field.
const go = (url) => ({ go: url });
const press = (selector, text) => ({ press: selector, text });
const type = (selector, text) => ({ type: selector, text });

/**
 * Each screen: how it opens, what its first rows are (a selector or a text of
 * an added node), and the key it is measured with, if any: steps that open a
 * search (optional), then the field and the text of one key.
 */
const screens = [
  { name: 'debtors "/clientes/deudores"', open: [go('/clientes/deudores')], rows: { text: 'Club Social' } },
  {
    name: 'price viewer "/precios/listas-de-precios"',
    open: [go('/precios/listas-de-precios')],
    rows: { selector: 'main table tbody tr' },
    // Opened once its clients are read (the button is busy until then).
    choice: {
      open: press('button[role="combobox"][aria-label="Seleccionar cliente"]:not([aria-busy="true"])'),
      rows: { selector: '[role="listbox"][aria-label="Seleccionar cliente"] [role="option"]' },
      firstKey: type('[role="dialog"] input, [data-radix-popper-content-wrapper] input', '7'),
    },
    key: type('[role="dialog"] input, [data-radix-popper-content-wrapper] input', '3'),
    // Its options found by the two keys (about 2,000 of 50,000), scrolled.
    scrolls: true,
  },
  { name: 'home, tab "Deudas de clientes"', before: [go('/')], open: [press('[role="tab"]', 'Deudas de clientes')], rows: { text: 'Club Social' } },
  { name: 'clients "/clientes"', open: [go('/clientes')], rows: { selector: 'main li button[aria-expanded]' }, key: type('main input:not([type="hidden"])', '7') },
  {
    name: 'brand picker "/precios/planes-mayoristas/crear"',
    before: [go('/precios/planes-mayoristas/crear'), press('[role="tab"]', 'Agregar marcas')],
    open: [press('button:not([role="tab"])', 'Agregar marcas')],
    rows: { text: 'La Serenísima' },
    key: type('[role="dialog"] input', 'M'),
  },
  { name: 'reservations calendar "/reservas"', open: [go('/reservas')], rows: { text: 'Masaje' } },
];

// In the page: runs the steps, then waits for the rows and for the screen to
// settle, ticking a 10 ms timer to find the longest task meanwhile. With a
// step to take after them, it is taken one frame after the frame that showed
// the rows, and timed on its own from there.
const stepScript = `
  const [steps, rows, quietMs, maxMs, then, done] = arguments;
  const setValue = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set;
  const target = (step) => step.press
    ? [...document.querySelectorAll(step.press)].find((element) => !step.text || element.textContent.trim().startsWith(step.text))
    : step.type ? document.querySelector(step.type) : document.body;
  const nextFrame = () => new Promise((resolve) => requestAnimationFrame(resolve));
  (async () => {
    // Each step waits for what it presses or types into (30 s at most); the last one is timed.
    for (const [index, step] of steps.entries()) {
      const waitUntil = performance.now() + 30000;
      while (!target(step) && performance.now() < waitUntil) await nextFrame();
      if (!target(step)) { done({ error: 'not found: ' + JSON.stringify(step) }); return; }
      if (index < steps.length - 1) { take(step); await nextFrame(); await nextFrame(); }
    }
    measure(steps.at(-1));
  })();
  function take(step) {
    if (step.go) {
      history.pushState(null, '', step.go);
      dispatchEvent(new PopStateEvent('popstate', { state: null }));
    } else if (step.press) {
      // A tab takes its value on focus, a button on click.
      const found = target(step);
      found.focus();
      found.click();
    } else if (step.type) {
      const field = target(step);
      setValue.call(field, field.value + step.text);
      field.dispatchEvent(new Event('input', { bubbles: true }));
    }
  }
  function measure(step) {
    const start = performance.now();
    let last = start;
    let rowsAt = null;
    let longest = 0;
    let tick = performance.now();
    const timer = setInterval(() => { const now = performance.now(); longest = Math.max(longest, now - tick - 10); tick = now; }, 10);
    const waitShown = 'main [role="status"][title="spinner-loading"], [role="status"][aria-label="Cargando"], main [aria-busy="true"], main .animate-pulse';
    const holdsRows = (node) => {
      if (node.nodeType !== 1 && node.nodeType !== 3) return false;
      if (rows.selector && node.nodeType === 1 && (node.matches(rows.selector) || node.querySelector(rows.selector))) return true;
      return Boolean(rows.text) && (node.textContent ?? '').includes(rows.text);
    };
    const changes = new MutationObserver((records) => {
      last = performance.now();
      if (rowsAt !== null || !rows) return;
      for (const record of records) for (const node of record.addedNodes) if (holdsRows(node)) { rowsAt = last; return; }
    });
    changes.observe(document.body, { subtree: true, childList: true, characterData: true, attributes: true });
    take(step);
    const frames = [];
    const after = (time, from = start) => (time === null ? null : (frames.find((shown) => shown >= time) ?? performance.now()) - from);
    // The step after the rows: taken one frame after the frame that showed them.
    let shownFrame = null;
    let opened = null;
    let thenAt = null;
    const frame = (at) => {
      frames.push(at);
      const now = performance.now();
      if (then && thenAt === null && rowsAt !== null) {
        if (shownFrame === null && at >= rowsAt) shownFrame = at;
        else if (shownFrame !== null) {
          opened = { rows: after(rowsAt), longest };
          // Timed from before the key: its own task's work counts.
          thenAt = performance.now();
          last = thenAt;
          longest = 0;
          tick = thenAt;
          take(then);
        }
      }
      const settled = now - last >= quietMs && !document.querySelector(waitShown) && (!rows || rowsAt !== null) && (!then || thenAt !== null);
      if (settled || now - start > maxMs) {
        clearInterval(timer);
        changes.disconnect();
        if (opened) done({ ...opened, then: { settled: after(last, thenAt), longest }, timedOut: !settled });
        else done({ rows: after(rowsAt), settled: after(last), longest, timedOut: !settled });
        return;
      }
      requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
  }`;

// In the page: the list's scrolling block (the block that scrolls the most) moved by nine tenths of
// its height each frame; the gaps between those frames.
const scrollScript = `
  const [steps, done] = arguments;
  const scrolls = (element) => /(auto|scroll|overlay)/.test(getComputedStyle(element).overflowY) && element.scrollHeight > element.clientHeight + 1;
  const block = [...document.querySelectorAll('*')].filter(scrolls).sort((a, b) => b.scrollHeight - a.scrollHeight)[0] ?? document.scrollingElement;
  const gaps = [];
  let last = 0;
  let taken = 0;
  const step = (at) => {
    if (last) gaps.push(at - last);
    last = at;
    if (taken++ === steps) {
      const sorted = [...gaps].sort((a, b) => a - b);
      done({ median: sorted[sorted.length >> 1], longest: sorted.at(-1), moved: block.scrollTop });
      return;
    }
    block.scrollTop += block.clientHeight * 0.9;
    requestAnimationFrame(step);
  };
  requestAnimationFrame(step);`;

const rssMb = (pid) => {
  try {
    return Number(/^VmRSS:\s+(\d+)/m.exec(readFileSync(`/proc/${pid}/status`, 'utf8'))?.[1] ?? 0) / 1024;
  } catch {
    return NaN;
  }
};

/** Runs `during` while sampling both processes' resident memory; answers its result and the peaks. */
async function sampled(pids, during) {
  const peak = { program: rssMb(pids.program), web: rssMb(pids.web) };
  const timer = setInterval(() => {
    peak.program = Math.max(peak.program, rssMb(pids.program));
    peak.web = Math.max(peak.web, rssMb(pids.web));
  }, 100);
  try {
    return { result: await during(), peak };
  } finally {
    clearInterval(timer);
  }
}

const run = (driver, steps, rows, maxMs = 120_000, then = null) => driver.executeAsyncScript(stepScript, steps, rows ?? null, 700, maxMs, then);
const ms = (value) => (value === null || value === undefined ? '-' : `${value.toFixed(0)} ms`);
const mb = (value) => `${value.toFixed(0)}`;

async function measureSize(size) {
  const seeding = performance.now();
  const office = await startFakeBackOffice({ extraClients: size, extraBrands: size, extraReservations: size });
  const seeded = performance.now() - seeding;
  // The back office's own time: how long each answer took it, from the request to its last byte.
  let answers = [];
  timeAnswers(office, ({ arrived, finished }) => answers.push(finished - arrived));
  const quor = await openSignedIn(office.url);
  const { driver } = quor;
  try {
    await pointPageAt(driver, office.url, lightScreen);
    const program = quorPid(quor.driverPid);
    const web = tree(program).find((pid) => processName(pid).startsWith('WebKitWebProc'));
    const pids = { program, web };
    console.log(`\nThe shop grows: ${size.toLocaleString('en')} generated clients, brands and reservations (the fake seeded them in ${(seeded / 1000).toFixed(1)} s)`);
    await sleep(3000);
    const rested = { program: rssMb(program), web: rssMb(web) };
    for (const screen of screens.filter((candidate) => screenFilter.test(candidate.name))) {
      if (screen.before) await run(driver, screen.before, null, 60_000);
      await sleep(1000);
      const before = { program: rssMb(program), web: rssMb(web) };
      answers = [];
      const { result: opened, peak } = await sampled(pids, async () => {
        const shown = await run(driver, screen.open, screen.rows);
        const choice = screen.choice ? await run(driver, [screen.choice.open], screen.choice.rows, 120_000, screen.choice.firstKey) : undefined;
        const key = screen.key ? await run(driver, [screen.key], null, 30_000) : undefined;
        const scrolled = screen.scrolls ? await driver.executeAsyncScript(scrollScript, 40) : undefined;
        return { shown, choice, key, scrolled };
      });
      const backOffice = Math.max(0, ...answers);
      // The later reading is a user's window: its console holds no answers.
      await clearConsoleForRest(driver);
      await sleep(5000);
      const programSoon = rssMb(program);
      await sleep(Math.max(0, laterSeconds - 5) * 1000);
      const later = { program: rssMb(program), web: rssMb(web) };
      const { shown, choice, key, scrolled } = opened;
      if (shown.error) {
        console.log(`  ${screen.name}: ${shown.error}`);
        continue;
      }
      const parts = [
        `first rows ${ms(shown.rows)} (back office's longest answer ${ms(backOffice)})`,
        `settled ${ms(shown.settled)}${shown.timedOut ? ' (did not settle)' : ''}`,
        `longest task ${ms(shown.longest)}`,
      ];
      if (choice?.error) parts.push(choice.error);
      else if (choice) {
        parts.push(`client choice opens ${ms(choice.rows)}, longest task ${ms(choice.longest)}`);
        parts.push(`its first key, one frame after it opened, ${ms(choice.then?.settled)}, longest task ${ms(choice.then?.longest)}`);
        recordFigure(`first key in the client choice, one frame after it opens, ${size.toLocaleString('en')} clients`, choice.then?.settled, 'ms', 50);
      }
      if (key) parts.push(key.error ? key.error : `a key in its search once quiet ${ms(key.settled)}, longest task ${ms(key.longest)}`);
      if (scrolled) {
        parts.push(`a scroll of 40 frames: ${ms(scrolled.median)} between frames (median), the longest ${ms(scrolled.longest)}, ${scrolled.moved.toFixed(0)} px moved`);
        recordFigure(`${screen.name} at ${size.toLocaleString('en')}: the longest frame of a scroll`, scrolled.longest, 'ms');
      }
      console.log(`  ${screen.name}\n    ${parts.join('; ')}`);
      recordFigure(`web process ${laterSeconds} s after ${screen.name} showed at ${size.toLocaleString('en')}, the screen open, above its level before`, later.web - before.web, 'MB', 30);
      console.log(`    memory (RSS, MB): program ${mb(before.program)} → peak ${mb(peak.program)} → ${mb(programSoon)} 5 s after → ${mb(later.program)} ${laterSeconds} s after; web process ${mb(before.web)} → peak ${mb(peak.web)} → ${mb(later.web)} ${laterSeconds} s after`);
      await run(driver, [go(lightScreen)], null, 30_000);
    }
    if (dropSeconds > 0) {
      await run(driver, [go(lightScreen)], null, 30_000);
      // Once the light screen's answers are in.
      const settle = Math.min(5, dropSeconds);
      await sleep(settle * 1000);
      await clearConsoleForRest(driver);
      await sleep((dropSeconds - settle) * 1000);
      console.log(`  on "${lightScreen}" before the screens: program ${mb(rested.program)} MB, web process ${mb(rested.web)} MB; ${dropSeconds} s after leaving the last (its reads dropped at 120 s): program ${mb(rssMb(program))} MB, web process ${mb(rssMb(web))} MB`);
    }
  } finally {
    await quor.close();
    quor.cleanup();
    await office.close();
  }
}

for (const size of sizes) await measureSize(size);
