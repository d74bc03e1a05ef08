// The window's processes, read from /proc (Linux; names are cut to 15
// characters there): who is whose child, start times, CPU time and resident
// memory.

import { execFileSync } from 'node:child_process';
import { readFileSync, readdirSync } from 'node:fs';

export const clockTicks = Number(execFileSync('getconf', ['CLK_TCK']).toString().trim());
const bootTimeMs = Number(/^btime (\d+)$/m.exec(readFileSync('/proc/stat', 'utf8'))[1]) * 1000;

/** The fields of /proc/PID/stat after the command name (field 3 onwards). */
function statFields(pid) {
  const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
  return stat.slice(stat.lastIndexOf(')') + 2).split(' ');
}

export function processName(pid) {
  return readFileSync(`/proc/${pid}/comm`, 'utf8').trim();
}

function children(pid) {
  const out = [];
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      if (Number(statFields(entry)[1]) === pid) out.push(Number(entry));
    } catch {
      // gone
    }
  }
  return out;
}

/** The pid and every descendant of it. */
export function tree(pid) {
  const all = [pid];
  for (const child of children(pid)) all.push(...tree(child));
  return all;
}

export function startTimeMs(pid) {
  return bootTimeMs + (Number(statFields(pid)[19]) / clockTicks) * 1000;
}

/** User plus system CPU time of a process, in clock ticks. */
export function cpuTicks(pid) {
  const fields = statFields(pid);
  return Number(fields[11]) + Number(fields[12]);
}

export function rssKb(pids) {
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

/** The pid of the `quor` that WebKitWebDriver started for this session (its child). */
export function quorPid(driverPid) {
  const pid = children(driverPid).find((child) => processName(child) === 'quor');
  if (!pid) throw new Error('no quor window under this WebDriver session');
  return pid;
}
