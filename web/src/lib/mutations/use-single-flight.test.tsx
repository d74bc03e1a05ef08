import { act, render, renderHook, screen } from '@testing-library/react';
import { lazy, Suspense, useState } from 'react';
import { MemoryRouter, Route, Routes, useNavigate } from 'react-router';
import { describe, expect, it, vi } from 'vitest';
import { useSingleFlight } from './use-single-flight';

describe('useSingleFlight', () => {
  it.each([
    // [hold after success, outcome of the first write, does a later call send again]
    [false, 'succeeds', true],
    [true, 'succeeds', false],
    [true, 'fails', true],
  ] as const)('holdAfterSuccess %s, first write %s: a later call sends again: %s', async (holdAfterSuccess, outcome, sendsAgain) => {
    const write = vi.fn(async () => {
      if (outcome === 'fails' && write.mock.calls.length === 1) throw new Error('caído');
    });
    const { result } = renderHook(() => useSingleFlight(write, { holdAfterSuccess }));
    await act(async () => {
      await result.current();
    });
    let second = false;
    await act(async () => {
      second = await result.current();
    });
    expect(second).toBe(sendsAgain);
    expect(write).toHaveBeenCalledTimes(sendsAgain ? 2 : 1);
  });

  it('sends nothing while the first write is on its way', async () => {
    let finish = () => {};
    const write = vi.fn(() => new Promise<void>((resolve) => (finish = resolve)));
    const { result } = renderHook(() => useSingleFlight(write));
    let first: Promise<boolean> = Promise.resolve(false);
    let second = true;
    await act(async () => {
      first = result.current();
      second = await result.current();
    });
    await act(async () => {
      finish();
      expect(await first).toBe(true);
    });
    expect(second).toBe(false);
    expect(write).toHaveBeenCalledTimes(1);
  });
});

// A button on a screen, as the screens use the flight: the write answers, and
// the screen moves on only when React renders.
function CreateButton({ write, holdAfterSuccess, goTo }: { write: () => Promise<void>; holdAfterSuccess?: boolean; goTo?: string }) {
  const navigate = useNavigate();
  const [done, setDone] = useState(false);
  const send = useSingleFlight(
    async () => {
      await write();
      if (goTo) navigate(goTo);
      else setDone(true);
    },
    { holdAfterSuccess },
  );
  return done ? <p>Creado</p> : <button onClick={() => void send()}>Crear</button>;
}

const answered = async () => {
  for (let turn = 0; turn < 10; turn += 1) await Promise.resolve();
};

describe('useSingleFlight on a screen', () => {
  it.each([
    // [outcome of the write, second press lands before the render, writes sent]
    ['succeeds', true, 1],
    ['fails', true, 1],
    ['fails', false, 2],
  ] as const)('write %s, second press before the render %s: %i sent', async (outcome, beforeRender, sent) => {
    const write = vi.fn(async () => {
      if (outcome === 'fails') throw new Error('caído');
    });
    render(
      <MemoryRouter>
        <CreateButton write={write} />
      </MemoryRouter>,
    );
    const button = screen.getByRole('button', { name: 'Crear' });
    // Outside act, React renders when the browser would: after the answer's promise turns.
    const actEnvironment = globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean };
    actEnvironment.IS_REACT_ACT_ENVIRONMENT = false;
    try {
      button.click();
      await answered();
      if (!beforeRender) await new Promise((resolve) => setTimeout(resolve, 20));
      // The button as it still stands on screen, whatever React has queued.
      button.click();
      await new Promise((resolve) => setTimeout(resolve, 20));
    } finally {
      actEnvironment.IS_REACT_ACT_ENVIRONMENT = true;
    }
    expect(write).toHaveBeenCalledTimes(sent);
    if (outcome === 'succeeds') expect(screen.getByText('Creado')).toBeTruthy();
  });

  it.each([
    // [holdAfterSuccess, writes sent by a second press while the list is still on its way]
    [false, 2],
    [true, 1],
  ] as const)('write then go to a screen still loading, holdAfterSuccess %s: %i sent', async (holdAfterSuccess, sent) => {
    const write = vi.fn(async () => {});
    // The list's code never arrives: the old screen stays up, as while a lazy screen loads.
    const List = lazy(() => new Promise<never>(() => {}));
    render(
      <MemoryRouter initialEntries={['/crear']}>
        <Suspense fallback={<p>Cargando</p>}>
          <Routes>
            <Route path="/crear" element={<CreateButton write={write} holdAfterSuccess={holdAfterSuccess} goTo="/lista" />} />
            <Route path="/lista" element={<List />} />
          </Routes>
        </Suspense>
      </MemoryRouter>,
    );
    await act(async () => screen.getByRole('button', { name: 'Crear' }).click());
    await act(async () => screen.getByRole('button', { name: 'Crear' }).click());
    expect(write).toHaveBeenCalledTimes(sent);
  });
});
