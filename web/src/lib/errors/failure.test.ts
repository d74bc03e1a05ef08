import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { StalledCall } from '@/lib/call-limit';
import { getErrorMessage } from './error-messages';
import { errorCodeOf, errorText, failureText } from './error-text';
import { failureKinds, isAuthorizationFailure, isServerFailure, readFailure, retriesRead, retryUnreached, type FailureKind } from './failure';

// The contract both sides of the bridge hold to: the native tests bring about
// every scenario and compare its envelope; here each envelope becomes what the
// user reads, whether a read is tried again and whether the user is signed out.
type Scenario = { name: string; envelope: { error: { kind: string; status?: number; body?: unknown } | null; result: unknown } };
const contract = JSON.parse(readFileSync(resolve(__dirname, '../../../../native/tests/data/failure-envelopes.json'), 'utf8')) as {
  kinds: string[];
  scenarios: Scenario[];
};

const sentence = 'No se pudo guardar.';
const unreached = getErrorMessage('CONNECTION_LOST');
const unanswered = getErrorMessage('UNANSWERED_WRITE');
const tooSlow = getErrorMessage('TIMEOUT_ERROR');
const certificateRefused = getErrorMessage('CERTIFICATE_REFUSED');
const tlsRefused = getErrorMessage('TLS_REFUSED');

// text: what a form shows (failureText with its own sentence); retried: the reads' default rule and the
// integrations' one (services/integrations/bff-failure.ts: also a 5xx); signsOut: renew, else sign out.
const expected: Record<string, { text: string; retried: [boolean, boolean]; signsOut: boolean } | 'answered'> = {
  refused_port: { text: unreached, retried: [true, true], signsOut: false },
  untrusted_certificate: { text: certificateRefused, retried: [false, false], signsOut: false },
  certificate_of_another_host: { text: certificateRefused, retried: [false, false], signsOut: false },
  expired_certificate: { text: certificateRefused, retried: [false, false], signsOut: false },
  tls_1_0_only_server: { text: tlsRefused, retried: [false, false], signsOut: false },
  tls_1_1_only_server: { text: tlsRefused, retried: [false, false], signsOut: false },
  post_with_body_hangup_after_read: { text: unanswered, retried: [false, false], signsOut: false },
  put_without_body_hangup_after_read: { text: unanswered, retried: [false, false], signsOut: false },
  delete_hangup_after_read: { text: unanswered, retried: [false, false], signsOut: false },
  graphql_mutation_hangup_after_read: { text: unanswered, retried: [false, false], signsOut: false },
  get_on_connection_closed_while_idle: 'answered',
  graphql_query_on_connection_closed_while_idle: 'answered',
  stalled_answer: { text: tooSlow, retried: [false, false], signsOut: false },
  http_401: { text: sentence, retried: [false, false], signsOut: true },
  http_413: { text: sentence, retried: [false, false], signsOut: false },
  http_500: { text: sentence, retried: [false, true], signsOut: false },
  answer_too_large: { text: getErrorMessage('ANSWER_TOO_LARGE'), retried: [false, false], signsOut: false },
  answer_not_json: { text: getErrorMessage('INVALID_ANSWER'), retried: [false, false], signsOut: false },
  unreadable_arguments: { text: getErrorMessage('INVALID_REQUEST'), retried: [false, false], signsOut: false },
  framing_header_refused: { text: getErrorMessage('REFUSED_BY_PROGRAM'), retried: [false, false], signsOut: false },
  // The CSV reports: their own steps by kind, their request's failures as every call's.
  csv_dialog_cancelled: { text: getErrorMessage('SAVE_CANCELLED'), retried: [false, false], signsOut: false },
  csv_without_login: { text: getErrorMessage('REFUSED_BY_PROGRAM'), retried: [false, false], signsOut: false },
  csv_refused_port: { text: unreached, retried: [true, true], signsOut: false },
  csv_hangup_after_request: { text: unanswered, retried: [false, false], signsOut: false },
  csv_address_not_http: { text: getErrorMessage('INVALID_REQUEST'), retried: [false, false], signsOut: false },
  csv_http_500: { text: sentence, retried: [false, true], signsOut: false },
  csv_report_gone_silent: { text: tooSlow, retried: [false, false], signsOut: false },
  csv_report_cut_short: { text: sentence, retried: [false, false], signsOut: false },
  csv_file_not_written: { text: getErrorMessage('FILE_NOT_WRITTEN'), retried: [false, false], signsOut: false },
};

describe('the failure envelopes both sides hold to', () => {
  it('names exactly the kinds the native side names', () => {
    expect([...contract.kinds].sort()).toEqual([...failureKinds].sort());
    for (const { name, envelope } of contract.scenarios) {
      if (envelope.error) expect(contract.kinds, name).toContain(envelope.error.kind);
    }
  });

  it.each(contract.scenarios.map((scenario) => [scenario.name, scenario] as const))('%s', (name, { envelope }) => {
    const rule = expected[name];
    expect(rule, `the page decides nothing for the scenario "${name}"`).toBeDefined();
    if (rule === 'answered') {
      expect(envelope.error).toBeNull();
      return;
    }
    expect(envelope.error).not.toBeNull();
    // The message is the native side's own: the page must not depend on it. The
    // thrown error carries the envelope's fields (platform/command-failure.ts), read here as they come.
    const failure = { ...envelope.error, message: 'any wording at all' };
    expect(readFailure(failure).kind).toBe(envelope.error?.kind);
    expect(failureText(failure, sentence)).toBe(rule.text);
    expect([retryUnreached(0, failure), retriesRead(failure) || isServerFailure(failure)]).toEqual(rule.retried);
    expect(isAuthorizationFailure(failure)).toBe(rule.signsOut);
  });
});

describe('readFailure', () => {
  it.each<[string, unknown, FailureKind, number | undefined]>([
    ['an envelope failure', { message: 'x', kind: 'unanswered_write' }, 'unanswered_write', undefined],
    ['an answer through the bridge', { message: 'HTTP API error: HTTP 404 — Not found', kind: 'http_status', status: 404 }, 'http_status', 404],
    ['a kind the page does not know', { message: 'x', kind: 'renamed_kind' }, 'other', undefined],
    ['an envelope of an older program, without kind', new Error("HTTP request failed: Couldn't connect to server"), 'other', undefined],
    ['an answer of the core client', { response: { status: 409, data: { errorCode: 'DUPLICATE_ITEM' } } }, 'http_status', 409],
    ['the page\'s own stall', new StalledCall(60_000), 'stalled', undefined],
    ...['Load failed', 'Failed to fetch', 'NetworkError when attempting to fetch resource.', 'fetch failed'].map(
      (text) => [`fetch's "${text}"`, new TypeError(text), 'unreached', undefined] as [string, unknown, FailureKind, undefined],
    ),
    ['another TypeError', new TypeError('Cannot read properties of undefined'), 'other', undefined],
    ['a text', 'Load failed', 'other', undefined],
    ['nothing', undefined, 'other', undefined],
  ])('of %s', (_name, error, kind, status) => {
    const failure = readFailure(error);
    expect(failure.kind).toBe(kind);
    expect(failure.status).toBe(status);
  });

  it('keeps the code the answer names beside its kind', () => {
    expect(readFailure({ response: { status: 200, data: { isFailure: true, errorCode: 'SAVE_ERROR' } } })).toEqual({ kind: 'http_status', status: 200, code: 'SAVE_ERROR' });
    expect(readFailure({ originalError: { code: 'DUPLICATE_ITEM' } })).toEqual({ kind: 'other', code: 'DUPLICATE_ITEM' });
  });
});

describe('one text per kind, whichever helper a screen uses', () => {
  // errorText, errorCodeOf and failureText agree on every kind that speaks for itself;
  // an answer (and "other") speaks through its code, its message or the screen's sentence.
  it.each(failureKinds.map((kind) => [kind] as const))('%s', (kind) => {
    const failure = { message: 'HTTP request failed: what the program said', kind, status: kind === 'http_status' ? 503 : undefined };
    const text = failureText(failure, sentence);
    if (kind === 'http_status' || kind === 'other') {
      expect(text).toBe(sentence);
      expect(errorText(failure)).toBe('HTTP request failed: what the program said');
      expect(errorCodeOf(failure)).toBe('UNKNOWN_ERROR');
    } else {
      expect(text).not.toBe(sentence);
      expect(errorText(failure)).toBe(text);
      expect(getErrorMessage(errorCodeOf(failure))).toBe(text);
    }
  });

  it('says nothing was sent only where nothing left, and that it may have gone through where a write got no answer', () => {
    expect(unreached).toMatch(/no se envió nada/);
    expect(unanswered).toMatch(/Revisá si la operación se registró/);
  });

  it('names a refused certificate or an unsafe connection, what the shop can check, and that nothing was sent', () => {
    for (const text of [certificateRefused, tlsRefused]) {
      expect(text).toMatch(/no se envió nada/);
      expect(text).toMatch(/proxy/);
      expect(text).not.toMatch(/intent(á|e) de nuevo|más tarde/);
    }
    expect(certificateRefused).toMatch(/certificado del servidor/);
    expect(certificateRefused).toMatch(/fecha y la hora de la computadora/);
    expect(tlsRefused).toMatch(/conexión segura/);
  });
});
