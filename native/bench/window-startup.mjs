// Start-up, bridge and memory figures of the real window (run by `make bench`
// through scripts/bench.sh, under Xvfb):
//  - time from the quor process start to the first bridge call it answers;
//  - median round trip page -> native -> page (an unknown command's rejection);
//  - peak resident memory of the whole process tree (quor and WebKit's children).

import { execFileSync } from 'node:child_process';
import { readFileSync, readdirSync } from 'node:fs';
import { callBridge, openQuor } from '../../web/tests/e2e/support/quor-window.mjs';

const clockTicks = Number(execFileSync('getconf', ['CLK_TCK']).toString().trim());
const bootTimeMs =
  Number(/^btime (\d+)$/m.exec(readFileSync('/proc/stat', 'utf8'))[1]) * 1000;

function children(pid) {
  const out = [];
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      if (Number(fields[1]) === pid) out.push(Number(entry));
    } catch {
      // gone
    }
  }
  return out;
}

function tree(pid) {
  const all = [pid];
  for (const child of children(pid)) all.push(...tree(child));
  return all;
}

function startTimeMs(pid) {
  const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
  const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
  return bootTimeMs + (Number(fields[19]) / clockTicks) * 1000;
}

function rssKb(pids) {
  let total = 0;
  for (const pid of pids) {
    try {
      const status = readFileSync(`/proc/${pid}/status`, 'utf8');
      total += Number(/^VmRSS:\s+(\d+)/m.exec(status)?.[1] ?? 0);
    } catch {
      // gone
    }
  }
  return total;
}

function findQuor() {
  const out = execFileSync('pgrep', ['-x', 'quor']).toString().trim().split('\n');
  return Number(out[out.length - 1]);
}

const quor = await openQuor();
const { driver } = quor;
const pid = findQuor();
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
