// What the tests see of the traffic: every call is logged as it arrives (so
// a test can read what the page sent), and any call can be made to fail
// once or a few times without running it, so nothing changes when it fires.
// A held call gets no answer at all, as from a silent server: it stays open
// until its caller gives up (its entry then has `endedAt`) or the office closes.
// A call dropped after applying runs as usual, and then its connection closes
// in place of the answer: the change was made and the caller never hears it.

const hidden = '[oculto]';

/** A path pattern: `*` stands for one segment's text, `**` for any run; the rest is literal. */
export function pathPattern(pattern) {
  const source = String(pattern)
    .split(/(\*\*|\*)/)
    .map((part) => (part === '**' ? '.*' : part === '*' ? '[^/]*' : part.replace(/[.+?^${}()|[\]\\]/g, '\\$&')))
    .join('');
  return new RegExp(`^${source}$`);
}

/** A JSON body with every password-like field replaced by a marker, at any depth. */
export function maskPasswords(value) {
  if (Array.isArray(value)) return value.map(maskPasswords);
  if (value && typeof value === 'object') {
    return Object.fromEntries(
      Object.entries(value).map(([key, inner]) => [key, /password/i.test(key) ? hidden : maskPasswords(inner)]),
    );
  }
  return value;
}

function parsedBody(bytes) {
  if (!bytes?.length) return null;
  try {
    return maskPasswords(JSON.parse(bytes.toString('utf8')));
  } catch {
    return null;
  }
}

const matches = (filter, entry) =>
  (!filter.method || filter.method.toUpperCase() === entry.method) && (!filter.path || pathPattern(filter.path).test(entry.path));

export function createRequestLog() {
  let entries = [];
  let failures = [];

  return {
    /** Logs a call as it arrives; its status is filled in when the answer is sent. */
    record(request, url, bodyBytes, response) {
      const entry = {
        method: request.method,
        path: url.pathname,
        query: Object.fromEntries(url.searchParams),
        businessid: request.headers.businessid ?? null,
        body: parsedBody(bodyBytes),
        status: null,
        at: new Date().toISOString(),
      };
      entries.push(entry);
      response.on('finish', () => {
        entry.status = response.statusCode;
      });
      return entry;
    },

    entries(filter = {}) {
      return entries.filter((entry) => matches(filter, entry));
    },

    /** Fails the next `times` calls matching method and path with `answer`. */
    fail({ method, path, times = 1, answer }) {
      if (!method || !path) throw Object.assign(new Error('method and path are required'), { status: 400 });
      const kind = answer?.drop ? 'drop' : answer?.dropAfterApplying ? 'dropAfterApplying' : answer?.hold ? 'hold' : answer?.isFailure ? 'isFailure' : Number.isInteger(answer?.status) ? 'status' : undefined;
      if (!kind) throw Object.assign(new Error('answer must be {drop}, {dropAfterApplying}, {hold}, {isFailure} or {status, body}'), { status: 400 });
      const count = Number.isInteger(times) && times > 0 ? times : 1;
      failures.push({ method: method.toUpperCase(), pattern: pathPattern(path), left: count, answer, kind });
    },

    /** The failure rule this call spends, if any. */
    takeFailure(method, path) {
      const rule = failures.find((entry) => entry.left > 0 && entry.method === method && entry.pattern.test(path));
      if (!rule) return undefined;
      rule.left -= 1;
      failures = failures.filter((entry) => entry.left > 0);
      return rule;
    },

    clear() {
      entries = [];
      failures = [];
    },
  };
}

/**
 * Lets the call run, then closes its connection in place of the answer: what
 * the handler writes goes nowhere, and its end cuts the socket.
 */
export function dropAnswerOf(response, entry) {
  entry.dropped = true;
  response.writeHead = () => response;
  response.setHeader = () => response;
  response.write = () => true;
  response.end = () => {
    response.socket?.destroy();
    return response;
  };
}

/** Sends the answer of a spent failure rule; a held call's response joins `held`. */
export function answerFailure(rule, response, entry, cors, sendJson, held) {
  if (rule.kind === 'hold') {
    entry.held = true;
    held.add(response);
    response.on('close', () => {
      held.delete(response);
      entry.endedAt = new Date().toISOString();
    });
    return;
  }
  if (rule.kind === 'drop') {
    entry.dropped = true;
    response.socket?.destroy();
    return;
  }
  if (rule.kind === 'isFailure') {
    const { errorCode = 'UNKNOWN_ERROR', message = 'Falla de prueba', ...rest } = rule.answer.isFailure;
    return sendJson(response, 200, { isFailure: true, errorCode, message, ...rest }, cors);
  }
  return sendJson(response, rule.answer.status, rule.answer.body, cors);
}
