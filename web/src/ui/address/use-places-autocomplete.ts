import { useEffect, useLayoutEffect, useRef, useState } from 'react';
import { loadPlaces, type Autocomplete } from '@/lib/maps/load-places';
import { placeToAddress, type PickedAddress } from '@/lib/maps/place-address';

// Addresses in Argentina only ("ar": the Places service takes two-letter country codes).
const searchOptions = { types: ['address'], fields: ['address_components', 'geometry'], componentRestrictions: { country: 'ar' } };

type Places = Awaited<ReturnType<typeof loadPlaces>>;

/** Binds the Places autocomplete to an input once the script has loaded. */
export function usePlacesAutocomplete(onPick: (address: PickedAddress) => void) {
  const input = useRef<HTMLInputElement | null>(null);
  const places = useRef<Places | null>(null);
  // One widget per input element: a remounted effect (StrictMode) must not
  // stack a second suggestion list on the same field.
  const bound = useRef<{ element: HTMLInputElement; autocomplete: Autocomplete } | null>(null);
  const [status, setStatus] = useState<'loading' | 'ready' | 'failed'>('loading');
  const pick = useRef(onPick);
  pick.current = onPick;

  useEffect(() => {
    let cancelled = false;
    loadPlaces()
      .then((loaded) => {
        if (cancelled) return;
        places.current = loaded;
        setStatus('ready');
      })
      .catch(() => !cancelled && setStatus('failed'));
    return () => {
      cancelled = true;
    };
  }, []);

  // The input renders once the status is ready. Binding in a layout effect,
  // before the browser paints it, means no key can reach the input before the
  // suggestions listen (bound a frame later, the first keys found nothing).
  useLayoutEffect(() => {
    if (status !== 'ready' || !input.current || !places.current) return;
    if (bound.current?.element !== input.current) {
      bound.current = { element: input.current, autocomplete: new places.current.Autocomplete(input.current, searchOptions) };
    }
    const { autocomplete } = bound.current;
    const listener = autocomplete.addListener('place_changed', () => pick.current(placeToAddress(autocomplete.getPlace())));
    return () => listener.remove();
  }, [status]);

  return { input, status };
}
