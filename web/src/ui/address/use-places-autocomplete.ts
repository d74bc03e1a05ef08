import { useEffect, useRef, useState } from 'react';
import { loadPlaces, type Autocomplete } from '@/lib/maps/load-places';
import { placeToAddress, type PickedAddress } from './place-address';

// Addresses in Argentina only ("ar": the Places service takes two-letter country codes).
const searchOptions = { types: ['address'], fields: ['address_components', 'geometry'], componentRestrictions: { country: 'ar' } };

/** Binds the Places autocomplete to an input once the script has loaded. */
export function usePlacesAutocomplete(onPick: (address: PickedAddress) => void) {
  const input = useRef<HTMLInputElement | null>(null);
  const [status, setStatus] = useState<'loading' | 'ready' | 'failed'>('loading');
  const pick = useRef(onPick);
  pick.current = onPick;

  useEffect(() => {
    let cancelled = false;
    let listener: { remove: () => void } | undefined;
    loadPlaces()
      .then((places) => {
        if (cancelled) return;
        setStatus('ready');
        // The input renders once the status is ready; bind on the next frame.
        requestAnimationFrame(() => {
          if (cancelled || !input.current) return;
          const autocomplete: Autocomplete = new places.Autocomplete(input.current, searchOptions);
          listener = autocomplete.addListener('place_changed', () => pick.current(placeToAddress(autocomplete.getPlace())));
        });
      })
      .catch(() => !cancelled && setStatus('failed'));
    return () => {
      cancelled = true;
      listener?.remove();
    };
  }, []);

  return { input, status };
}
