import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { act, renderHook } from '@testing-library/react';
import type { ReactNode } from 'react';
import { MemoryRouter } from 'react-router';
import { getErrorMessage } from '@/lib/errors/error-messages';
import { CallFailure } from '@/lib/errors/failure';
import { createClient } from './client-calls';
import type { ClientFormValues } from './client-form';
import { useClientCreation } from './use-client-creation';

vi.mock('./client-calls', () => ({ createClient: vi.fn() }));

function wrapper({ children }: { children: ReactNode }) {
  return (
    <QueryClientProvider client={new QueryClient()}>
      <MemoryRouter>{children}</MemoryRouter>
    </QueryClientProvider>
  );
}

const lead = 'Ocurrió un error al crear el cliente';
// An answer's refusal as the core client throws it: its code in the body, its message the server's.
const refusal = (code: string) => Object.assign(new Error('Person already exists'), { response: { status: 409, data: { errorCode: code } } });

describe('a client the sale screens could not create', () => {
  it.each([
    ['a lost answer', new CallFailure('Empty reply from server', 'unanswered_write'), `${lead}: ${getErrorMessage('UNANSWERED_WRITE')}`],
    ['an answer\'s code', refusal('PERSON_ALREADY_EXISTS'), `${lead}: PERSON_ALREADY_EXISTS`],
    ['a failure that names nothing', new Error('socket hang up'), `${lead}: UNKNOWN_ERROR`],
  ])('%s: the answer\'s code as it comes, a lost answer in the failure table\'s words, never the message', async (_case, failure, expected) => {
    vi.mocked(createClient).mockRejectedValueOnce(failure);
    const onCreated = vi.fn();
    const { result } = renderHook(() => useClientCreation(onCreated), { wrapper });
    await act(async () => {
      await result.current.create({ name: 'Ana', lastName: 'Pérez' } as ClientFormValues).catch(() => undefined);
    });
    expect(result.current.failure).toBe(expected);
    expect(onCreated).not.toHaveBeenCalled();
  });
});
