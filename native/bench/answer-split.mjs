// Where the time of a large answer goes, from the back office's last byte to
// the first row drawn: "/clientes/deudores" (every client of the business, in
// one read) opened through the router against a fake back office seeded with
// QUOR_BENCH_EXTRA_CLIENTS (50,000) generated clients. Read from both ends:
//  - the back office: when the read arrived and when its last byte left;
//  - the page: when the call left (its "quor:ipc" event), when its answer's
//    batch arrived (the "quor:ipc-reply" event that carries it), how long the
//    bridge's JSON.parse of that batch takes (parsed again, apart), and the
//    first frame after the debtors' rows were added;
// The program's own part (reading the answer and writing the batch) is timed
// apart, in native/bench/answer_bench.cpp.
// Both clocks are the machine's monotonic one (performance.timeOrigin + now).
// QUOR_BENCH_RUNS (3) sets the visits; each goes back to "/notificaciones" first.
// QUOR_BINARY runs another build's window.

import { pointPageAt, startFakeBackOffice } from '../../web/tests/e2e/support/fake-backoffice.mjs';
import { openSignedIn, timeAnswers } from './screen-visits.mjs';

const clients = Number(process.env.QUOR_BENCH_EXTRA_CLIENTS ?? 50_000);
const runs = Number(process.env.QUOR_BENCH_RUNS ?? 3);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

const visitScript = `
  const [done] = arguments;
  const origin = performance.timeOrigin;
  const seen = { calls: [] };
  const onCall = (event) => {
    if (typeof event.detail !== 'string' || !event.detail.includes('execute_graphql_query')) return;
    const calls = [JSON.parse(event.detail)].flat().filter((call) => call.cmd === 'execute_graphql_query');
    for (const call of calls) seen.calls.push({ id: call.id, sentAt: origin + performance.now() });
  };
  const onReply = (event) => {
    const arrived = origin + performance.now();
    if (typeof event.detail !== 'string' || event.detail.length < 1e6) return;
    const parseStart = performance.now();
    const batch = JSON.parse(event.detail);
    const parseMs = performance.now() - parseStart;
    seen.reply = { arrived, length: event.detail.length, parseMs, ids: batch.map((answer) => answer.id) };
  };
  addEventListener('quor:ipc', onCall, true);
  addEventListener('quor:ipc-reply', onReply, true);
  let rowsAt = null;
  const changes = new MutationObserver((records) => {
    if (rowsAt !== null) return;
    for (const record of records) for (const node of record.addedNodes) if ((node.textContent ?? '').includes('Club Social')) { rowsAt = performance.now(); return; }
  });
  changes.observe(document.body, { subtree: true, childList: true });
  const start = performance.now();
  history.pushState(null, '', '/clientes/deudores');
  dispatchEvent(new PopStateEvent('popstate', { state: null }));
  const frame = () => {
    if (rowsAt !== null) {
      changes.disconnect();
      removeEventListener('quor:ipc', onCall, true);
      removeEventListener('quor:ipc-reply', onReply, true);
      done({ ...seen, start: origin + start, rowsFrame: origin + performance.now() });
      return;
    }
    if (performance.now() - start > 180000) { done({ ...seen, timedOut: true }); return; }
    requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);`;

const office = await startFakeBackOffice({ extraClients: clients });
const served = [];
timeAnswers(office, (answer) => served.push(answer));
const quor = await openSignedIn(office.url);
const { driver } = quor;
try {
  console.log(`\nA large answer's way, "/clientes/deudores" with ${clients.toLocaleString('en')} generated clients (ms)`);
  for (let visit = 0; visit < runs; visit++) {
    await pointPageAt(driver, office.url, '/notificaciones');
    await sleep(2000);
    served.length = 0;
    const seen = await driver.executeAsyncScript(visitScript);
    if (seen.timedOut || !seen.reply) {
      console.log(`  visit ${visit + 1}: no large answer seen`, JSON.stringify({ timedOut: seen.timedOut, calls: seen.calls.length }));
      continue;
    }
    const call = seen.calls.find((entry) => seen.reply.ids.includes(entry.id));
    const read = served.filter((entry) => entry.url.includes('/hproxy') && entry.arrived >= call.sentAt - 5).sort((a, b) => b.finished - b.arrived - (a.finished - a.arrived))[0];
    const line = {
      'call to the back office': read.arrived - call.sentAt,
      'the back office': read.finished - read.arrived,
      'last byte to the batch in the page': seen.reply.arrived - read.finished,
      "the batch's JSON.parse (apart)": seen.reply.parseMs,
      'batch to the first rows drawn': seen.rowsFrame - seen.reply.arrived,
      'navigation to the first rows': seen.rowsFrame - seen.start,
    };
    console.log(`  visit ${visit + 1}: batch ${(seen.reply.length / 1e6).toFixed(1)} MB; ` + Object.entries(line).map(([name, value]) => `${name} ${value.toFixed(0)}`).join('; '));
  }
} finally {
  await quor.close();
  quor.cleanup();
  await office.close();
}
