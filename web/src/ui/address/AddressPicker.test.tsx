import { render, screen } from '@testing-library/react';
import { StrictMode } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { SingleAddressPicker } from './AddressPicker';
import { emptyFormAddress } from '@/lib/maps/place-address';

const widgets: HTMLInputElement[] = [];

vi.mock('@/lib/maps/load-places', () => ({
  loadPlaces: () =>
    Promise.resolve({
      Autocomplete: class {
        constructor(input: HTMLInputElement) {
          widgets.push(input);
        }
        addListener() {
          return { remove() {} };
        }
        getPlace() {
          return {};
        }
      },
    }),
}));

afterEach(() => {
  widgets.length = 0;
  vi.restoreAllMocks();
});

describe('the address search', () => {
  it('listens for suggestions as soon as its field shows, once, even under StrictMode', async () => {
    // No animation frame ever comes: the field must not wait for one to listen.
    vi.spyOn(window, 'requestAnimationFrame').mockImplementation(() => 0);
    render(
      <StrictMode>
        <SingleAddressPicker value={emptyFormAddress} onChange={() => {}} />
      </StrictMode>,
    );
    const field = await screen.findByLabelText('Buscar dirección');
    expect(widgets).toEqual([field]);
  });
});
