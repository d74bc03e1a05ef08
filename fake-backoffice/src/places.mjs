// A stand-in for the Maps JavaScript API's Places autocomplete, served where
// the page's test builds load the Maps script. It knows a few Argentine
// addresses and draws its suggestions like the real widget (".pac-container"
// with ".pac-item" rows under the input).

export const demoPlaces = [
  {
    description: 'Thames 1650, Palermo, Buenos Aires, Argentina',
    components: [['1650', 'street_number'], ['Thames', 'route'], ['Buenos Aires', 'locality'], ['Comuna 14', 'administrative_area_level_2'], ['Ciudad Autónoma de Buenos Aires', 'administrative_area_level_1'], ['Argentina', 'country'], ['C1414', 'postal_code']],
    location: [-34.5889, -58.4301],
  },
  {
    description: 'Av. Corrientes 1234, Buenos Aires, Argentina',
    components: [['1234', 'street_number'], ['Avenida Corrientes', 'route'], ['Buenos Aires', 'locality'], ['Comuna 1', 'administrative_area_level_2'], ['Ciudad Autónoma de Buenos Aires', 'administrative_area_level_1'], ['Argentina', 'country'], ['C1043', 'postal_code']],
    location: [-34.6037, -58.3841],
  },
  {
    description: 'Bv. Oroño 850, Rosario, Santa Fe, Argentina',
    components: [['850', 'street_number'], ['Bulevar Oroño', 'route'], ['Rosario', 'locality'], ['Rosario', 'administrative_area_level_2'], ['Santa Fe', 'administrative_area_level_1'], ['Argentina', 'country'], ['S2000', 'postal_code']],
    location: [-32.9468, -60.6523],
  },
  {
    description: 'Ruta 11 km 320, Partido de la Costa, Buenos Aires, Argentina',
    components: [['Ruta Provincial 11', 'route'], ['Partido de la Costa', 'administrative_area_level_2'], ['Buenos Aires', 'administrative_area_level_1'], ['Argentina', 'country']],
    location: [-36.7, -56.7],
  },
];

function standInScript(places) {
  return `(() => {
  const places = ${JSON.stringify(places)};
  const asPlace = (entry) => ({
    address_components: entry.components.map(([name, type]) => ({ long_name: name, short_name: name, types: [type, 'political'] })),
    geometry: { location: { lat: () => entry.location[0], lng: () => entry.location[1] } },
  });
  class Autocomplete {
    constructor(input, options) {
      this.input = input;
      this.options = options || {};
      this.listeners = new Set();
      this.place = {};
      this.box = document.createElement('div');
      this.box.className = 'pac-container';
      this.box.style.cssText = 'position:absolute;z-index:1000;background:#fff;border:1px solid #cbd5e1;border-radius:6px;box-shadow:0 4px 12px rgba(0,0,0,.15);font:14px sans-serif;color:#0f172a;display:none';
      document.body.appendChild(this.box);
      input.addEventListener('input', () => this.suggest());
      input.addEventListener('blur', () => setTimeout(() => (this.box.style.display = 'none'), 150));
    }
    suggest() {
      const text = this.input.value.trim().toLowerCase();
      this.box.replaceChildren();
      const found = text ? places.filter((entry) => entry.description.toLowerCase().includes(text)) : [];
      if (found.length === 0) return void (this.box.style.display = 'none');
      const rect = this.input.getBoundingClientRect();
      Object.assign(this.box.style, { display: 'block', left: rect.left + window.scrollX + 'px', top: rect.bottom + window.scrollY + 4 + 'px', width: Math.max(rect.width, 280) + 'px' });
      for (const entry of found) {
        const row = document.createElement('div');
        row.className = 'pac-item';
        row.textContent = entry.description;
        row.style.cssText = 'padding:6px 10px;cursor:pointer';
        row.addEventListener('mousedown', (event) => {
          event.preventDefault();
          this.input.value = entry.description;
          this.place = asPlace(entry);
          this.box.style.display = 'none';
          for (const listener of this.listeners) listener();
        });
        this.box.appendChild(row);
      }
    }
    addListener(event, handler) {
      if (event !== 'place_changed') return { remove() {} };
      this.listeners.add(handler);
      return { remove: () => this.listeners.delete(handler) };
    }
    getPlace() {
      return this.place;
    }
  }
  window.google = window.google || {};
  window.google.maps = Object.assign(window.google.maps || {}, { places: { Autocomplete } });
  const callback = new URL(document.currentScript.src).searchParams.get('callback');
  if (callback && typeof window[callback] === 'function') window[callback]();
})();
`;
}

export function addPlacesRoutes(openRoute) {
  openRoute('GET', '/maps/api/js', (ctx) => {
    ctx.response.writeHead(200, { ...ctx.cors, 'Content-Type': 'text/javascript; charset=utf-8', 'Cache-Control': 'no-store' });
    ctx.response.end(standInScript(demoPlaces));
  });
}
