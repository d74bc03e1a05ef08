// Loads the Maps JavaScript API with its Places library once per page, from
// the configured root with the configured key.

import { mapsApiKey, mapsScriptUrl } from '../config';

export type AddressComponent = { long_name: string; short_name: string; types: string[] };
export type PlaceResult = {
  address_components?: AddressComponent[];
  geometry?: { location?: { lat: () => number; lng: () => number } };
};
export type Autocomplete = {
  addListener: (event: 'place_changed', handler: () => void) => { remove: () => void };
  getPlace: () => PlaceResult;
};
export type AutocompleteOptions = { types?: string[]; fields?: string[]; componentRestrictions?: { country: string | string[] } };
export type PlacesLibrary = { Autocomplete: new (input: HTMLInputElement, options: AutocompleteOptions) => Autocomplete };

type MapsWindow = Window & { google?: { maps?: { places?: PlacesLibrary } }; __quorMapsReady?: () => void };

let loading: Promise<PlacesLibrary> | null = null;

export function placesScriptUrl(root = mapsScriptUrl, key = mapsApiKey): string {
  const url = new URL(root);
  if (key) url.searchParams.set('key', key);
  url.searchParams.set('libraries', 'places');
  url.searchParams.set('language', 'es');
  url.searchParams.set('region', 'AR');
  url.searchParams.set('callback', '__quorMapsReady');
  return url.toString();
}

export function loadPlaces(): Promise<PlacesLibrary> {
  const page = window as MapsWindow;
  const ready = page.google?.maps?.places;
  if (ready) return Promise.resolve(ready);
  if (loading) return loading;
  loading = new Promise<PlacesLibrary>((resolve, reject) => {
    page.__quorMapsReady = () => {
      const places = page.google?.maps?.places;
      if (places) resolve(places);
      else reject(new Error('Places did not load'));
    };
    const script = document.createElement('script');
    script.src = placesScriptUrl();
    script.async = true;
    script.onerror = () => reject(new Error('The Maps script did not load'));
    document.head.appendChild(script);
  }).catch((error: unknown) => {
    // A later address field may try again (the network may be back).
    loading = null;
    throw error;
  });
  return loading;
}
