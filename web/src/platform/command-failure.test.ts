import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { commandFailure } from './command-failure';

// The contract both sides of the bridge hold to (lib/errors/failure.test.ts
// maps each envelope to what the user reads): every field of its failures is
// kept on the error the page throws.
type Scenario = { name: string; envelope: { error: { kind: string; status?: number; body?: unknown } | null } };
const { scenarios } = JSON.parse(readFileSync(resolve(__dirname, '../../../native/tests/data/failure-envelopes.json'), 'utf8')) as { scenarios: Scenario[] };

describe('the error an envelope failure is thrown as', () => {
  it.each(scenarios.filter(({ envelope }) => envelope.error).map(({ name, envelope }) => [name, envelope.error!] as const))('%s', (_name, error) => {
    const thrown = commandFailure({ ...error, message: 'lo que diga el programa' });
    expect(thrown).toBeInstanceOf(Error);
    expect(thrown.message).toBe('lo que diga el programa');
    expect(thrown.kind).toBe(error.kind);
    expect(thrown.status).toBe(error.status);
    // What the answer said, as the core client's answers are read.
    expect(thrown.response).toEqual(error.body === undefined ? undefined : { status: error.status, data: error.body });
  });

  it.each([
    ['a body without a status (no answer to carry it)', { message: 'x', kind: 'other', body: 'texto' }, { kind: 'other', status: undefined, response: undefined }],
    ['fields of the wrong type', { message: 7, kind: 3, status: '500' }, { message: '', kind: undefined, status: undefined }],
    ['nothing but a message', { message: 'Token not found: Token not found' }, { message: 'Token not found: Token not found', kind: undefined }],
  ])('keeps only what reads: %s', (_name, error, expected) => {
    expect(commandFailure(error)).toMatchObject(expected);
  });
});
