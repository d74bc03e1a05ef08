// The signed-in screens' figures (run by `make bench` through scripts/bench.sh,
// under Xvfb with the end-to-end tests' software rendering), against a fake
// back office seeded with 10,000 extra clients:
//  - key to next frame in the sales wizard with 1, 50 and 200 lines (a key in
//    its "Descuento general" field, which recalculates the whole order),
//    against a key in the bare input of the floor program
//    (bare_webkit_floor with QUOR_FLOOR_INPUT=1, opened through WebDriver as
//    the program is), over alternating pairs;
//  - key to next frame in the collection form's amount ("/cobros/agregar",
//    the method cards shown), against the same floor;
//  - forms: the same in the booking page's name ("/reservas/booking/crear",
//    its address written from it as it is typed) and the mass price change's
//    new base cost (reached by its steps from "/precios/aumento-masivo");
//  - 64 calls at once through the window against one call, in pairs;
//  - every route that has a screen, opened on the demo data and left at rest
//    for 5 s (after any animation it runs has ended, 30 s at most), then its
//    web process's CPU over 10 s;
//  - revisit: every such route opened through the router (as from the menu)
//    in groups of 20, once and then QUOR_BENCH_REVISITS more times, each time
//    from the screen before it: the first visit and the later ones, from the
//    navigation to the first frame after the screen's last change;
//  - memory: rounds of 20 screens opened through the router, the tree's PSS and
//    the web process's anonymous memory by kind 3 s after each round (what the
//    engine has not collected yet counts there) and again once the window's
//    first rest after it has run its collection (30 s after the round's last
//    call, the moment read from the program's start-up probe), so that rounds
//    2 and 3 compare what a round keeps (QUOR_BENCH_ROUND_RESTS=2 reads it at
//    the second rest instead, 150 s after, once the page's cache has let go of
//    the round's reads: what the session keeps beyond them); then every 30 s over
//    QUOR_BENCH_IDLE_S (default 180) seconds at rest (WebDriver's console
//    cleared first, see screen-visits.mjs). QUOR_BENCH_ROUNDS (default 3) sets
//    the rounds; QUOR_BENCH_SMAPS=dir keeps the web process's smaps at the
//    start and at each round's rest, to tell which mappings a round grows.
// Both key figures time a key the same way: from the keydown's time stamp to
// the second animation frame after it (the first frame that starts after the
// change is painted). Keys come from xdotool, as a keyboard's would: a first
// "1" (not timed), then "0" and backspace in turn.
//
// QUOR_BENCH_EXTRA_CLIENTS (default 10,000) sets the generated clients;
// QUOR_BENCH_PAIRS (default 7) sets the pairs; QUOR_BENCH_ROUTES (a regular
// expression) narrows the at-rest and revisit tables; QUOR_BENCH_PARTS (keys,collection,calls,rest,revisit,memory,
// and shadow: an A/B of the wizard's step with its former blurred shadow)
// picks the parts (forms: the booking page and the mass price change);
// QUOR_BENCH_SHOTS=dir saves the home screen and the wizard
// with 200 lines as PNGs, and in the rest part every screen as it was measured.

import { execFile } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';
import { createRequire } from 'node:module';
import { pointPageAt, signIn, startFakeBackOffice } from '../../web/tests/e2e/support/fake-backoffice.mjs';
import { clickWhenReady } from '../../web/tests/e2e/support/page.mjs';
import { openQuor, repoRoot, screenshotWindow } from '../../web/tests/e2e/support/quor-window.mjs';
import { clockTicks, cpuTicks, processName, quorPid, tree } from '../../web/tests/e2e/support/processes.mjs';
import { focusWindow } from '../../web/tests/e2e/support/x-window.mjs';
import { printRatio } from './ratios.mjs';
import { clearConsoleForRest, memoryOf, openInPage } from './screen-visits.mjs';
import { accountFor, demoUrl, giveShopAStore, notShown, openedFromList, openedThroughSteps, openScreen, screenedRoutes } from '../../web/tests/e2e/support/routes.mjs';

// Selenium is the page's test dependency: taken from web/.
const { By, Key, until } = createRequire(path.join(repoRoot, 'web/package.json'))('selenium-webdriver');

const run = promisify(execFile);
const pairs = Number(process.env.QUOR_BENCH_PAIRS ?? 7);
const parts = new Set((process.env.QUOR_BENCH_PARTS ?? 'keys,collection,forms,calls,rest,revisit,memory').split(','));
const revisits = Number(process.env.QUOR_BENCH_REVISITS ?? 3);
const idleSeconds = Number(process.env.QUOR_BENCH_IDLE_S ?? 180);
const roundRests = Number(process.env.QUOR_BENCH_ROUND_RESTS ?? 1);
const memoryRounds = Number(process.env.QUOR_BENCH_ROUNDS ?? 3);
const smapsDir = process.env.QUOR_BENCH_SMAPS;
const routeFilter = new RegExp(process.env.QUOR_BENCH_ROUTES ?? '.');
const shotsDir = process.env.QUOR_BENCH_SHOTS;
const floorBinary = path.join(repoRoot, 'build/native/bare_webkit_floor');
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};
const keysPerRun = 12;
const lineCounts = [1, 50, 200];

const webProcesses = (pid) => tree(pid).filter((child) => processName(child).startsWith('WebKitWebProc'));

/** Share of a core the web processes used while `during` ran. */
async function cpuShare(pid, during) {
  const processes = webProcesses(pid);
  const busy = () => processes.reduce((sum, child) => sum + cpuTicks(child), 0);
  const before = busy();
  const started = Date.now();
  await during();
  return ((busy() - before) / clockTicks / ((Date.now() - started) / 1000)) * 100;
}

const installKeyTimer = `
  window.__keyFrames = [];
  addEventListener('keydown', (event) => {
    const pressed = event.timeStamp;
    requestAnimationFrame(() => requestAnimationFrame(() => window.__keyFrames.push(performance.now() - pressed)));
  }, true);`;

/**
 * A "0", then a backspace, and so on, after a first "1": each key changes the
 * general discount between 10 % and 1 % (and the whole order's figures), as
 * typing an amount does; the discount's row stays shown.
 */
async function typeKeys(count, { first = '1' } = {}) {
  if (first) {
    await run('xdotool', ['key', first]);
    await sleep(500);
  }
  for (let key = 0; key < count; key++) {
    await run('xdotool', ['key', key % 2 ? 'BackSpace' : '0']);
    await sleep(250);
  }
}

/**
 * The floor's bare input, opened through WebDriver like the program: a session
 * costs every frame a few milliseconds (measured on the floor itself: about
 * 9 ms a key without one, 13 to 16 ms with one), so both sides carry it.
 */
async function floorKeyFrames() {
  const floor = await openQuor({ binary: floorBinary, env: { QUOR_FLOOR_INPUT: '1' } });
  try {
    const { driver } = floor;
    const pid = tree(floor.driverPid).find((child) => processName(child).startsWith('bare_webkit'));
    await driver.executeScript("document.getElementById('field').focus()");
    const { stdout } = await run('xdotool', ['search', '--sync', '--onlyvisible', '--pid', String(pid)], { timeout: 20000 });
    await run('xdotool', ['windowfocus', '--sync', stdout.trim().split('\n')[0]]);
    await run('xdotool', ['key', '1']);
    await sleep(1000);
    await driver.executeScript(installKeyTimer);
    await typeKeys(keysPerRun, { first: null });
    await sleep(500);
    return median(await driver.executeScript('return window.__keyFrames'));
  } finally {
    await floor.close().catch(() => {});
    floor.cleanup();
  }
}

/**
 * Waits until the page has settled after opening: its reads answered and
 * rendered (with 10,000 extra clients that takes seconds), the web process
 * under 3 % of a core over one second (20 s at most). The keys then time what
 * a key costs, not what the opening still does; the floor has nothing to settle.
 */
async function settle(pid) {
  const deadline = Date.now() + 20_000;
  await sleep(1000);
  while (Date.now() < deadline && (await cpuShare(pid, () => sleep(1000))) >= 3);
}

async function wizardKeyFrames({ driver, office, pid }, lines, { shot = false, shadow = false } = {}) {
  await pointPageAt(driver, office.url, `/__e2e/wizard-lines?lines=${lines}`);
  const field = By.css('input[placeholder="Ingrese un descuento general..."]');
  await driver.wait(until.elementLocated(field), 30000);
  await driver.wait(async () => (await driver.findElements(By.css('aside[aria-label="Resumen de la compra"] li'))).length === lines, 30000);
  // The step's section as it was drawn before, with a blurred shadow: the A/B of the "shadow" part.
  if (shadow) await driver.executeScript('document.querySelector(\'aside[aria-label="Resumen de la compra"]\').closest("section").classList.add("shadow-sm")');
  await clickWhenReady(driver, field, 10000);
  await focusWindow(pid);
  await settle(pid);
  await run('xdotool', ['key', '1']);
  await sleep(1000);
  await driver.executeScript(installKeyTimer);
  await typeKeys(keysPerRun, { first: null });
  await sleep(500);
  const frames = await driver.executeScript('return window.__keyFrames');
  if (shot) await screenshotWindow(driver, path.join(shotsDir, `wizard-${lines}-lines.png`));
  return median(frames);
}

/** A key in the collection form's amount, its method cards shown (the amount stays between 10 and 1). */
async function collectionKeyFrames({ driver, office, pid }) {
  await pointPageAt(driver, office.url, '/cobros/agregar');
  const field = By.css('#payment-amount');
  await driver.wait(until.elementLocated(field), 30000);
  await clickWhenReady(driver, field, 10000);
  await focusWindow(pid);
  await run('xdotool', ['key', '1']);
  await driver.wait(until.elementLocated(By.css('[data-testid="treasury-payment-block"]')), 10000);
  await settle(pid);
  await driver.executeScript(installKeyTimer);
  await typeKeys(keysPerRun, { first: null });
  await sleep(500);
  return median(await driver.executeScript('return window.__keyFrames'));
}

/** A key in a form's field, the screen reached by its address or its steps (openScreen): "1", then "0" and backspace in turn. */
async function formKeyFrames({ driver, office, pid }, { route, field: fieldSelector, press }) {
  await openScreen(driver, office.url, route);
  if (press) await clickWhenReady(driver, By.xpath(`//button[.//span[normalize-space(.)="${press}"]]`), 30000);
  const field = By.css(fieldSelector);
  await driver.wait(until.elementLocated(field), 30000);
  await clickWhenReady(driver, field, 10000);
  await focusWindow(pid);
  await run('xdotool', ['key', '1']);
  await settle(pid);
  await driver.executeScript(installKeyTimer);
  await typeKeys(keysPerRun, { first: null });
  await sleep(500);
  return median(await driver.executeScript('return window.__keyFrames'));
}

const keyedForms = [
  { name: 'booking page name', route: '/reservas/booking/crear', field: '#booking-name' },
  { name: 'mass price change new value', route: '/precios/aumento-masivo/modificar-seleccionados', press: 'Modificar costo base', field: '#mass-new-value' },
];

const median3 = (values) => [Math.min(...values), median(values), Math.max(...values)].map((value) => value.toFixed(0)).join(' / ');

/** The window's calls the page's way: one call after another, and 64 made together (one event). */
const callFigures = `
  const done = arguments[0];
  let nextId = 3e9;
  const answered = new Map();
  addEventListener('quor:ipc-reply', (event) => {
    for (const reply of JSON.parse(event.detail)) answered.get(reply.id)?.();
  });
  const send = (count) => new Promise((resolve) => {
    let left = count;
    const calls = Array.from({ length: count }, () => {
      const id = ++nextId;
      answered.set(id, () => { answered.delete(id); if (--left === 0) resolve(); });
      return { id, cmd: 'plugin:app|version', args: {} };
    });
    dispatchEvent(new CustomEvent('quor:ipc', { detail: JSON.stringify(count === 1 ? calls[0] : calls) }));
  });
  // Runs of at least 25 ms each: the page clock ticks in whole milliseconds.
  const perRun = async (count) => {
    const times = [];
    for (let b = 0; b < 9; b++) {
      const t0 = performance.now();
      let runs = 0;
      do { await send(count); runs++; } while (performance.now() - t0 < 25);
      times.push((performance.now() - t0) / runs);
    }
    times.sort((x, y) => x - y);
    return times[4];
  };
  (async () => {
    const one = await perRun(1);
    const burst = await perRun(64);
    done({ one, burst });
  })();`;

/**
 * The memory part tells when the window's rest has run its collection from
 * the start-up probe's marks (the probe's own script runs in a world of its
 * own and only on the sign-in screen or when asked).
 */
const probeDir = parts.has('memory') ? mkdtempSync(path.join(tmpdir(), 'quor-screens-')) : undefined;
const probeFile = probeDir && path.join(probeDir, 'probe');
const collections = () => {
  try {
    return readFileSync(probeFile, 'utf8').split('\n').filter((line) => line.startsWith('web-process-collected ')).length;
  } catch {
    return 0;
  }
};
// The extension answers as soon as it is asked, then allocates for three
// rounds a second apart and trims its heap: what it gave back shows after.
const collectionRunsMs = 5000;

/** Waits for the next collection at rest (the rests come 30 s and 150 s after the last call); false if none came. */
async function afterNextRest(limitMs = 150_000) {
  const seen = collections();
  const deadline = Date.now() + limitMs;
  while (collections() === seen) {
    if (Date.now() > deadline) return false;
    await sleep(500);
  }
  await sleep(collectionRunsMs);
  return true;
}

const office = await startFakeBackOffice({ extraClients: Number(process.env.QUOR_BENCH_EXTRA_CLIENTS ?? 10_000) });
const quor = await openQuor(probeFile ? { env: { QUOR_STARTUP_PROBE: probeFile } } : {});
const { driver } = quor;
try {
  await driver.manage().window().setRect({ width: 1200, height: 800 });
  await signIn(driver, office.url);
  const pid = quorPid(quor.driverPid);
  const quorWindow = { driver, office, pid };
  if (shotsDir) mkdirSync(shotsDir, { recursive: true });

  if (parts.has('keys')) {
    console.log(`\nKey to next frame, sales wizard against the floor's bare input (${pairs} alternating pairs; ratio = ours / floor)`);
    const targets = { 1: 1.5, 50: undefined, 200: 3 };
    for (const lines of lineCounts) {
      const rows = [];
      for (let pair = 0; pair < pairs; pair++) {
        const shot = Boolean(shotsDir) && lines === 200 && pair === pairs - 1;
        const floor = pair % 2 ? undefined : await floorKeyFrames();
        const ours = await wizardKeyFrames(quorWindow, lines, { shot });
        rows.push({ ours, theirs: floor ?? (await floorKeyFrames()) });
      }
      printRatio(`key to frame, wizard with ${lines} line${lines === 1 ? '' : 's'}`, rows, 'ms', targets[lines]);
    }
  }

  if (parts.has('collection')) {
    console.log(`\nKey to next frame, the collection form's amount against the floor's bare input (${pairs} alternating pairs)`);
    const rows = [];
    for (let pair = 0; pair < pairs; pair++) {
      const floor = pair % 2 ? undefined : await floorKeyFrames();
      const ours = await collectionKeyFrames(quorWindow);
      rows.push({ ours, theirs: floor ?? (await floorKeyFrames()) });
    }
    printRatio('key to frame, collection form amount', rows, 'ms', 1.5);
  }

  if (parts.has('forms')) {
    console.log(`\nKey to next frame in two forms against the floor's bare input (${pairs} alternating pairs)`);
    for (const form of keyedForms) {
      const rows = [];
      for (let pair = 0; pair < pairs; pair++) {
        const floor = pair % 2 ? undefined : await floorKeyFrames();
        const ours = await formKeyFrames(quorWindow, form);
        rows.push({ ours, theirs: floor ?? (await floorKeyFrames()) });
      }
      printRatio(`key to frame, ${form.name}`, rows, 'ms', 1.5);
    }
  }

  if (parts.has('shadow')) {
    // In the same window: the wizard's step as drawn now against the same step with its former blurred shadow.
    const rows = [];
    for (let pair = 0; pair < pairs; pair++) {
      const shadowed = pair % 2 ? await wizardKeyFrames(quorWindow, 200, { shadow: true }) : undefined;
      const ours = await wizardKeyFrames(quorWindow, 200);
      rows.push({ ours, theirs: shadowed ?? (await wizardKeyFrames(quorWindow, 200, { shadow: true })) });
    }
    console.log(`\nKey to frame at 200 lines, the step's lower border against its former shadow (${pairs} alternating pairs)`);
    printRatio('key to frame, border / shadow', rows, 'ms');
  }

  if (parts.has('calls')) {
    await pointPageAt(driver, office.url, '/notificaciones');
    await sleep(3000);
    const rows = [];
    for (let pair = 0; pair < pairs; pair++) {
      const { one, burst } = await driver.executeAsyncScript(callFigures);
      rows.push({ ours: burst, theirs: one });
    }
    console.log(`\nCalls through the window (${pairs} runs; ratio = 64 calls at once / one call)`);
    printRatio('64 calls at once against one (app version, no HTTP)', rows, 'ms', 2);
  }

  // Screens opened through the router need their record from the address alone.
  const byAddress = screenedRoutes().filter((route) => !openedFromList[route] && !openedThroughSteps[route]);

  if (parts.has('revisit')) {
    await giveShopAStore(office);
    console.log(`\nA screen opened again: groups of 20 routes through the router, a first visit then ${revisits} more (ms from the navigation to the first frame after its last change; target: later visits <= 200 ms median)`);
    const routes = byAddress.filter((candidate) => routeFilter.test(candidate));
    // Groups of one account each; the wholesale screens last, signed in as the big supplier.
    const accounts = [...new Set(routes.map(accountFor))].sort((a, b) => (a === 'demo@quor.com.ar' ? -1 : b === 'demo@quor.com.ar' ? 1 : 0));
    const groups = accounts.flatMap((owner) => {
      const own = routes.filter((route) => accountFor(route) === owner);
      return Array.from({ length: Math.ceil(own.length / 20) }, (_, index) => own.slice(index * 20, index * 20 + 20));
    });
    let account = 'demo@quor.com.ar';
    await pointPageAt(driver, office.url, '/');
    const medians = [];
    for (const group of groups) {
      if (accountFor(group[0]) !== account) {
        account = accountFor(group[0]);
        await signIn(driver, office.url, account);
        await pointPageAt(driver, office.url, '/');
      }
      const times = new Map(group.map((route) => [route, []]));
      const notes = new Map(group.map((route) => [route, new Set()]));
      for (let visit = 0; visit <= revisits; visit++) {
        for (const route of group) {
          const url = demoUrl(route);
          const opened = await openInPage(driver, url);
          times.get(route).push(opened.shown);
          if (opened.path !== url.split('?')[0]) notes.get(route).add(`went to ${opened.path}`);
          if (opened.timedOut) notes.get(route).add(opened.waiting ? 'still waiting' : 'still changing');
          if (visit > 0 && opened.shown > 200) notes.get(route).add(`last change: ${opened.lastChange}`);
        }
      }
      for (const route of group) {
        const [first, ...later] = times.get(route);
        if (!later.length) continue;
        medians.push(median(later));
        const note = [median(later) <= 200 ? '' : '(NOT met)', ...notes.get(route)].filter(Boolean).join(' ');
        console.log(`  ${demoUrl(route).padEnd(56)} first ${first.toFixed(0).padStart(5)} ms   again ${median3(later).padStart(15)} ms ${note}`.trimEnd());
      }
    }
    if (medians.length) console.log(`  every route's later-visit median: min / median / max ${median3(medians)} ms; ${medians.filter((value) => value > 200).length} of ${medians.length} over 200 ms`);
    if (account !== 'demo@quor.com.ar') await signIn(driver, office.url, 'demo@quor.com.ar');
  }

  if (parts.has('memory')) {
    // The issue's round: 20 screens, lists and forms, opened through the router one after another.
    const round = ['/usuarios', '/clientes', '/clientes/deudores', '/precios/listas-minoristas', '/precios/planes-minoristas', '/precios/planes-mayoristas', '/precios/recargos', '/inventario/productos', '/ventas', '/cobros', '/cobros/agregar', '/compras', '/proveedores', '/proveedores/marcas', '/inventario/categorias', '/caja/gastos', '/reservas/recursos', '/cupones', '/notificaciones', '/'];
    await pointPageAt(driver, office.url, '/');
    await settle(pid);
    const show = (label, { pss, byProcess, web }) => {
      const processes = Object.entries(byProcess).map(([name, size]) => `${name} ${size.toFixed(0)}`).join(', ');
      console.log(`  ${label.padEnd(24)} tree PSS ${pss.toFixed(1).padStart(6)} MB (${processes})   web anonymous ${web.total.toFixed(1).padStart(6)} MB (unnamed ${web.unnamed.toFixed(1)}, C heap ${web.heap.toFixed(1)}, files' copy-on-write ${web.files.toFixed(1)}, other ${web.other.toFixed(1)})`);
    };
    console.log(`\nMemory over rounds of ${round.length} screens through the router, then ${idleSeconds} s at rest`);
    const start = memoryOf(pid);
    show('home, before the rounds', start);
    const afterRounds = [];
    const afterRests = [];
    let roundEnded = 0;
    if (smapsDir) mkdirSync(smapsDir, { recursive: true });
    const keepSmaps = (label) => smapsDir && writeFileSync(path.join(smapsDir, `${label}.smaps`), readFileSync(`/proc/${webProcesses(pid)[0]}/smaps`));
    keepSmaps('home');
    for (let turn = 1; turn <= memoryRounds; turn++) {
      for (const route of round) await openInPage(driver, route);
      roundEnded = Date.now();
      // Under automation the console keeps every envelope the page logged (a
      // user's window keeps none): a round's figure is the page's, not theirs.
      await clearConsoleForRest(driver);
      await sleep(3000);
      afterRounds.push(memoryOf(pid));
      show(`after round ${turn}`, afterRounds.at(-1));
      let rested = 0;
      while (rested < roundRests && (await afterNextRest())) rested++;
      afterRests.push(memoryOf(pid));
      keepSmaps(`round-${turn}-rest`);
      // When it came says whether the window's rest followed the round's last call as it should.
      const restAt = `${((Date.now() - roundEnded - collectionRunsMs) / 1000).toFixed(0)} s`;
      show(`  rest ${rested === roundRests ? rested : `(${rested} of ${roundRests} came)`} at ${restAt}`, afterRests.at(-1));
    }
    const perRound = (readings, of) => readings.slice(1).map((after, index) => (of(after) - of(readings[index])).toFixed(1)).join(', ');
    console.log(`  growth per round after the first, 3 s after: tree PSS ${perRound(afterRounds, (m) => m.pss)} MB; web anonymous ${perRound(afterRounds, (m) => m.web.total)} MB`);
    console.log(`  growth per round after the first, after its rest: tree PSS ${perRound(afterRests, (m) => m.pss)} MB; web anonymous ${perRound(afterRests, (m) => m.web.total)} MB (target < 2 MB)`);
    // Counted from the last round's end: its rests are the reading above.
    for (let waited = roundRests > 1 ? 180 : 60; waited <= idleSeconds; waited += 30) {
      await sleep(Math.max(0, roundEnded + waited * 1000 - Date.now()));
      show(`at rest ${waited} s`, memoryOf(pid));
    }
    console.log(`  collections at rest over the part: ${collections()}`);
  }

  if (parts.has('rest')) {
    await giveShopAStore(office);
    await pointPageAt(driver, office.url, '/');
    await focusWindow(pid);
    let account = accountFor('/');
    console.log('\nEvery screen at rest: web process CPU over 10 s, 5 s after opening and any animation (target < 5 % of a core)');
    for (const route of screenedRoutes().filter((candidate) => routeFilter.test(candidate))) {
      if (accountFor(route) !== account) {
        account = accountFor(route);
        await signIn(driver, office.url, account);
      }
      const url = await openScreen(driver, office.url, route);
      await sleep(2000); // the screen's chunk and first reads: its animations start with it
      const settled = Date.now() + 30_000;
      const animating = () => driver.executeScript("return document.getAnimations().some((a) => a.playState === 'running')");
      while (Date.now() < settled && (await animating())) await sleep(250);
      await sleep(5000);
      if (shotsDir) await screenshotWindow(driver, path.join(shotsDir, url === '/' ? 'home.png' : `rest${url.replaceAll('/', '-')}.png`));
      const share = await cpuShare(pid, () => sleep(10_000));
      // A figure is only the screen's if the screen opened: say when it shows a not-found or rights state.
      const text = await driver.executeScript("return document.querySelector('main')?.innerText ?? document.body.innerText");
      const landed = await driver.executeScript('return location.pathname');
      const notes = [landed === url ? '' : `(went to ${landed})`, share < 5 ? '' : '(NOT met)', (await animating()) ? '(animation running)' : '', notShown.test(text) ? `(shows: ${text.match(notShown)[0]})` : '', url.includes(':') ? '(no demo id)' : ''];
      console.log(`  ${url.padEnd(56)} ${share.toFixed(1).padStart(5)} % ${notes.filter(Boolean).join(' ')}`.trimEnd());
    }
  }
} finally {
  await quor.close();
  quor.cleanup();
  await office.close();
  if (probeDir) rmSync(probeDir, { recursive: true, force: true });
}
