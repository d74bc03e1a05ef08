// Start-up, bridge and memory figures of the real window (run by `make bench`
// through scripts/bench.sh, under Xvfb):
//  - time from the quor process start to the first bridge call it answers;
//  - median round trip page -> native -> page (an unknown command's rejection);
//  - peak resident memory of the whole process tree (quor and WebKit's children).

import { callBridge, openQuor } from '../../web/tests/e2e/support/quor-window.mjs';
import { quorPid, rssKb, startTimeMs, tree } from '../../web/tests/e2e/support/processes.mjs';

const quor = await openQuor();
const { driver } = quor;
const pid = quorPid(quor.driverPid);
let firstAnswerMs;
for (;;) {
  const reply = await callBridge(driver, 'nosuch');
  if (reply && reply.ok === false) {
    firstAnswerMs = Date.now();
    break;
  }
}
const startupMs = firstAnswerMs - startTimeMs(pid);

let peakKb = rssKb(tree(pid));
const sampler = setInterval(() => {
  peakKb = Math.max(peakKb, rssKb(tree(pid)));
}, 20);

const rounds = 500;
const timings = await driver.executeAsyncScript(
  `const [rounds, done] = arguments;
   const times = [];
   let id = 1e6;
   const once = () => new Promise((resolve) => {
     const myId = ++id;
     const onReply = (event) => {
       if (JSON.parse(event.detail).id !== myId) return;
       window.removeEventListener('quor:ipc-reply', onReply);
       resolve();
     };
     window.addEventListener('quor:ipc-reply', onReply);
     window.dispatchEvent(new CustomEvent('quor:ipc', { detail: JSON.stringify({ id: myId, cmd: 'nosuch', args: {} }) }));
   });
   (async () => {
     for (let i = 0; i < rounds; i++) {
       const t0 = performance.now();
       await once();
       times.push(performance.now() - t0);
     }
     done(times);
   })();`,
  rounds,
);
await driver.navigate().refresh();
await new Promise((r) => setTimeout(r, 500));
clearInterval(sampler);
peakKb = Math.max(peakKb, rssKb(tree(pid)));
await quor.close();
quor.cleanup();

timings.sort((a, b) => a - b);
const median = timings[Math.floor(timings.length / 2)];
console.log(`start to first answered bridge call: ${startupMs.toFixed(0)} ms (target < 800 ms)`);
console.log(`bridge round trip median over ${rounds}: ${median.toFixed(3)} ms (target < 1 ms)`);
console.log(`peak memory of the process tree: ${(peakKb / 1024).toFixed(0)} MB (target < 300 MB)`);
