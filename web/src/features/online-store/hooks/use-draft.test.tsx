import { act, renderHook } from '@testing-library/react';
import { useDraft } from './use-store-save';

type Store = { banner: string };
const draftOf = (store: Store) => ({ banner: store.banner });

describe('a tab draft over the stored record', () => {
  it('takes a newer record while untouched, keeps typed text when a read arrives, and follows records again once saved', () => {
    const { result, rerender } = renderHook(({ store }) => useDraft(store, () => draftOf(store)), { initialProps: { store: { banner: '' } } });
    rerender({ store: { banner: 'Envío gratis' } });
    expect(result.current[0].banner).toBe('Envío gratis');

    act(() => result.current[1]((previous) => ({ ...previous, banner: '3 cuotas sin interés' })));
    rerender({ store: { banner: 'Envío gratis' } }); // the same record read again, as after another save
    expect(result.current[0].banner).toBe('3 cuotas sin interés');

    rerender({ store: { banner: '3 cuotas sin interés' } }); // what was typed, saved and read back
    rerender({ store: { banner: 'Otra promo' } }); // a later change from elsewhere
    expect(result.current[0].banner).toBe('Otra promo');
  });
});
