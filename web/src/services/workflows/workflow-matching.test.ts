import { defaultWorkflowInterpreter } from './default-interpreter';
import { matchWorkflow, payloadHolds } from './workflow-matching';
import type { PendingWorkflow } from './workflow-types';

const workflow = (id: string, fields: Partial<PendingWorkflow>): PendingWorkflow => ({
  id,
  socketEventType: 'pricing.csv.processed',
  correlationIds: [],
  fifoMatch: false,
  queryKeysToInvalidate: [],
  entityKeys: [],
  startedAt: 1_000,
  ...fields,
});

const at = (ms: number) => new Date(ms).toISOString();

describe('matchWorkflow', () => {
  const olderFifo = workflow('fifo-old', { fifoMatch: true, startedAt: 1_000 });
  const newerFifo = workflow('fifo-new', { fifoMatch: true, startedAt: 2_000 });
  const byId = workflow('abc', { correlationIds: ['abc'], startedAt: 3_000 });
  const otherType = workflow('other', { socketEventType: ['inventory.csv.processed', 'inventory.csv.failed'], fifoMatch: true });

  it.each([
    ['a correlation id in a nested array beats an older FIFO one', { jobs: [{ ids: ['x', 'abc'] }] }, at(5_000), 'abc'],
    ['FIFO takes the oldest waiting workflow', { jobs: [] }, at(5_000), 'fifo-old'],
    ['an id that only starts a longer text is no match', { jobId: 'abcdef' }, at(5_000), 'fifo-old'],
    ['an event without a date still matches', { id: 'abc' }, undefined, 'abc'],
    ['an event dated before the start is not that workflow\'s', { id: 'abc' }, at(2_500), 'fifo-old'],
  ])('%s', (_case, payload, createdAt, expected) => {
    const pending = [newerFifo, byId, olderFifo, otherType];
    expect(matchWorkflow({ type: 'pricing.csv.processed', payload, createdAt }, pending)?.id).toBe(expected);
  });

  it('takes an event dated within the allowance before the start', () => {
    const quick = workflow('quick', { correlationIds: ['q1'], startedAt: 10_000, notBefore: 8_000 });
    expect(matchWorkflow({ type: 'pricing.csv.processed', payload: ['q1'], createdAt: at(9_000) }, [quick])?.id).toBe('quick');
    expect(matchWorkflow({ type: 'pricing.csv.processed', payload: ['q1'], createdAt: at(7_999) }, [quick])).toBeUndefined();
  });

  it('matches nothing for an old event, another type or no FIFO workflow', () => {
    expect(matchWorkflow({ type: 'pricing.csv.processed', payload: {}, createdAt: at(500) }, [olderFifo, byId])).toBeUndefined();
    expect(matchWorkflow({ type: 'board.created', payload: { id: 'abc' } }, [byId, olderFifo])).toBeUndefined();
    expect(matchWorkflow({ type: 'pricing.csv.processed', payload: { id: 'zzz' } }, [byId])).toBeUndefined();
    expect(matchWorkflow({ type: 'inventory.csv.failed', payload: {} }, [olderFifo, otherType])?.id).toBe('other');
  });

  it.each([
    [{ a: { b: [1, { c: 'abc' }] } }, 'abc', true],
    [{ count: 42 }, '42', true],
    [{ abc: 'value' }, 'abc', false],
    ['xabcx', 'abc', false],
    [null, 'abc', false],
  ])('payloadHolds(%j, %s) is %s', (payload, id, expected) => {
    expect(payloadHolds(payload, id)).toBe(expected);
  });
});

describe('defaultWorkflowInterpreter', () => {
  it.each([
    [{ status: 'failed' }, 'La operación falló', 'No se pudo completar la actualización. Por favor, intentá nuevamente.', 'destructive', 6000],
    [{ status: 'partial', successCount: 8, failedCount: 2, totalPrices: 10 }, 'Actualización parcial', 'Se aplicaron 8 de 10 cambios. 2 fallaron.', 'warning', 7000],
    [{ status: 'partial', successCount: 3, totalProducts: 5, total: 9 }, 'Actualización parcial', 'Se aplicaron 3 de 5 cambios. 0 fallaron.', 'warning', 7000],
    [{ status: 'partial' }, 'Actualización parcial', 'Se aplicaron 0 de 0 cambios. 0 fallaron.', 'warning', 7000],
    [{ status: 'completed' }, 'Actualización completada', 'Los cambios fueron aplicados correctamente.', 'success', 3500],
    [null, 'Actualización completada', 'Los cambios fueron aplicados correctamente.', 'success', 3500],
  ])('reads %j as a terminal "%s"', (payload, title, description, variant, duration) => {
    expect(defaultWorkflowInterpreter(payload)).toEqual({ isTerminal: true, toast: { title, description, variant, duration } });
  });
});
