// Where the time of a large answer goes, from the back office's last byte to
// the first row drawn: "/clientes/deudores" (every client of the business, in
// one read) opened through the router against a fake back office seeded with
// QUOR_BENCH_EXTRA_CLIENTS (50,000) generated clients. Read from both ends:
//  - the back office: when the read arrived and when its last byte left;
//  - the page: when the call left (its "quor:ipc" event), when its answer's
//    batch arrived (through the web process extension: its first piece, and
//    the batch without its rows after the last; without it: the
//    "quor:ipc-reply" event that says where it waits, then the end of its
//    fetch from the app's scheme; a build that sends it inside the event: that
//    event, and its JSON.parse timed again apart), the first frame after the
//    debtors' rows were added, and the longest task on the page's thread
//    meanwhile;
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
  // A whole table through the web process extension: its rows in pieces,
  // then the batch without them.
  const onPiece = (event) => {
    const at = origin + performance.now();
    const pieces = (seen.pieces ??= { firstAt: at, count: 0, length: 0 });
    pieces.count += 1;
    pieces.length += event.detail.length;
  };
  const onReply = (event) => {
    const arrived = origin + performance.now();
    if (typeof event.detail !== 'string') return;
    if (seen.pieces && !seen.reply && event.detail.startsWith('[')) {
      const rest = JSON.parse(event.detail);
      if (rest.some((answer) => seen.calls.some((call) => call.id === answer.id))) {
        seen.reply = { arrived: seen.pieces.firstAt, restAt: arrived, pieces: seen.pieces.count, length: seen.pieces.length + event.detail.length, ids: rest.map((answer) => answer.id) };
        return;
      }
    }
    // A large batch now only says where it waits ({fetch, ids}); the page
    // fetches it from the app's scheme, and its resource timing tells when
    // the last byte came.
    if (event.detail.startsWith('{') && event.detail.includes('"fetch"')) {
      const notice = JSON.parse(event.detail);
      seen.reply = { arrived, noticeAt: arrived, fetch: notice.fetch, ids: notice.ids };
      return;
    }
    if (event.detail.length < 1e6) return;
    const parseStart = performance.now();
    const batch = JSON.parse(event.detail);
    const parseMs = performance.now() - parseStart;
    seen.reply = { arrived, length: event.detail.length, parseMs, ids: batch.map((answer) => answer.id) };
  };
  // The pickup's fetches, timed from inside: the first start, the last part's
  // end, and the parse after it (the first JSON.parse once every part came).
  const ownFetch = window.fetch;
  const ownParse = JSON.parse;
  window.fetch = async (url, init) => {
    if (typeof url !== 'string' || !url.startsWith('/__quor/answers/')) return ownFetch(url, init);
    const timing = (seen.fetching ??= { startedAt: origin + performance.now(), parts: 0, length: 0 });
    const response = await ownFetch(url, init);
    const text = response.text.bind(response);
    response.text = async () => {
      const body = await text();
      timing.parts += 1;
      timing.length += body.length;
      timing.bodyAt = origin + performance.now();
      JSON.parse = (source, ...rest) => {
        JSON.parse = ownParse;
        const value = ownParse(source, ...rest);
        timing.parsedAt = origin + performance.now();
        return value;
      };
      return body;
    };
    return response;
  };
  addEventListener('quor:ipc', onCall, true);
  addEventListener('quor:ipc-reply', onReply, true);
  addEventListener('quor:ipc-piece', onPiece, true);
  // The longest task on the page's thread: the longest gap between the ticks of a 10 ms timer, less 10 ms.
  let lastTick = performance.now();
  let longestTask = 0;
  let longestTaskEnd = 0;
  const ticks = setInterval(() => {
    const now = performance.now();
    if (now - lastTick - 10 > longestTask) {
      longestTask = now - lastTick - 10;
      longestTaskEnd = origin + now;
    }
    lastTick = now;
  }, 10);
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
      removeEventListener('quor:ipc-piece', onPiece, true);
      clearInterval(ticks);
      seen.longestTask = longestTask;
      seen.longestTaskEnd = longestTaskEnd;
      const rowsFrame = origin + performance.now();
      window.fetch = ownFetch;
      JSON.parse = ownParse;
      const timing = seen.fetching;
      if (seen.reply?.fetch && timing?.parsedAt) Object.assign(seen.reply, { arrived: timing.parsedAt, fetchMs: timing.bodyAt - timing.startedAt, parts: timing.parts, parseMs: timing.parsedAt - timing.bodyAt, length: timing.length });
      done({ ...seen, start: origin + start, rowsFrame });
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
      ...(seen.reply.noticeAt
        ? { 'last byte to the notice in the page': seen.reply.noticeAt - read.finished, [`the batch's fetch (${seen.reply.parts} parts)`]: seen.reply.fetchMs ?? NaN }
        : {}),
      'last byte to the batch in the page': seen.reply.arrived - read.finished,
      ...(seen.reply.pieces ? { [`its ${seen.reply.pieces} pieces, the first to the rest`]: seen.reply.restAt - seen.reply.arrived } : {}),
      ...(seen.reply.parseMs === undefined ? {} : { [seen.reply.noticeAt ? "the batch's JSON.parse" : "the batch's JSON.parse (apart)"]: seen.reply.parseMs }),
      'batch to the first rows drawn': seen.rowsFrame - seen.reply.arrived,
      'navigation to the first rows': seen.rowsFrame - seen.start,
      'longest task meanwhile': seen.longestTask,
      '(its end from the batch in the page)': seen.longestTaskEnd - seen.reply.arrived,
    };
    console.log(`  visit ${visit + 1}: batch ${(seen.reply.length / 1e6).toFixed(1)} MB; ` + Object.entries(line).map(([name, value]) => `${name} ${value.toFixed(0)}`).join('; '));
  }
} finally {
  await quor.close();
  quor.cleanup();
  await office.close();
}
